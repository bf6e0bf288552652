#pragma once

#include <variant>

#include "engine/scene/component.h"
#include "game/core/singleton.h"

class Dropdown;
class InputField;
class Slider;

/// One page of the developer menu: it fills its widgets from the saved tuning when shown, and writes them back on
/// apply.
///
/// A setting's slider is named after it with "Slider", its value text with "Display", its drop-down with "Dropdown";
/// a toggle bears the setting's own name.
class DevMenuTab : public Component {
    DECLARE_TYPE(DevMenuTab, Component);

public:
    /// Moves the records' values into the widgets.
    virtual void GetData();
    /// Writes each slider's value into its text, while it moves.
    virtual void UpdateSliderDisplays();

protected:
    /// An enumeration, as the index of its drop-down option.
    struct Choice {
        std::function<int32_t()> get;
        std::function<void(int32_t)> set;
    };
    /// A slider that only shows its own value.
    struct ShownOnly {};
    /// One widget and the field behind it.
    struct Setting {
        std::string widget;
        std::variant<float*, int32_t*, bool*, Choice, ShownOnly> field;
    };
    template <class E>
    static Choice ChoiceOf(E& field) {
        return {[&field] { return static_cast<int32_t>(field); }, [&field](int32_t index) { field = E(index); }};
    }

    /// Writes the widgets' values into the records, then saves both records and announces the change.
    virtual void SetData();
    /// The tab's widgets, asked for at each use, since the scene's tuning goes with its scene.
    virtual std::vector<Setting> Settings() { return {}; }

    std::vector<Ref<InputField>> inputFields;
    std::vector<Ref<Slider>> sliders;
    std::vector<Ref<Dropdown>> dropdowns;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    Ref<Slider> FindSlider(const std::string& widget) const;
    Ref<Dropdown> FindDropdown(const std::string& widget) const;
    void SetDisplay(const std::string& widget, float value);
};

/// The developer menu's buttons: apply every tab, or clear all saved data.
class DevMenuTabManager : public AutoCleanupSingleton<DevMenuTabManager> {
    DECLARE_TYPE(DevMenuTabManager, AutoCleanupSingleton<DevMenuTabManager>);

public:
    /// Each tab that has been created writes its settings, in the order they were created.
    static inline PerRun<Event<>> SettingsApplied;

    void InvokeSettingsApplied();
    void ClearSaveData();
    /// Closes the menu that holds this hub.
    void CloseMenu();
    /// Puts the menu into the running scene, or takes it away again; it needs the scene's tuning.
    static void ToggleMenu();
};
