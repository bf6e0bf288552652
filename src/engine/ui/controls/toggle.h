#pragma once

#include "engine/ui/controls/selectable.h"

class Toggle;

/// Keeps at most one of its toggles on: those that are children of its node, and those that name it.
class ToggleGroup : public Component {
    DECLARE_TYPE(ToggleGroup, Component);

public:
    std::vector<Ref<Toggle>> Toggles() const;
    void SwitchAllOff();

    /// Whether the one that is on may be switched off.
    bool allowAllOff = false;
};

/// A control that is on or off.
class Toggle : public Selectable {
    DECLARE_TYPE(Toggle, Selectable);

public:
    bool IsOn() const { return isOn; }
    /// Raises onChanged when it changes.
    void SetOn(bool on) { Switch(on, true); }
    void SetOnSilently(bool on) { Switch(on, false); }
    Ref<ToggleGroup> Group() const;

    void OnPointerClick(const PointerEvent&) override;

    Binding<bool> onChanged;
    Ref<ToggleGroup> group;

protected:
    void OnCreate() override { Show(); }

private:
    void Switch(bool on, bool raise);
    void Show();

    bool isOn = false;
    Ref<SceneNode> onMark;
    Ref<SceneNode> offMark;
    /// Active while it is on, as the page of a tab is.
    Ref<SceneNode> page;
};
