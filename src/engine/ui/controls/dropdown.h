#pragma once

#include "engine/ui/controls/selectable.h"

class Text;

/// A choice of one option from a list that opens on a click.
class Dropdown : public Selectable {
    DECLARE_TYPE(Dropdown, Selectable);

public:
    /// The index of the chosen option.
    int32_t Value() const { return value; }
    /// Clamps, and raises onChanged when it changes.
    void SetValue(int32_t index);
    void SetValueSilently(int32_t index) { value = Clamp(index, 0, std::max(0, Count(options) - 1)); }
    void Close();

    std::vector<std::string> options;
    Binding<int32_t> onChanged;

private:
    void OnLateFrame() override;
    void OnPointerClick(const PointerEvent&) override;
    void KeepListOnScreen();

    int32_t value = 0;
    Ref<Text> label;
    /// Shown while the list is open.
    Ref<SceneNode> overlay;
    Ref<UiRect> list;
    /// A button with a text; one copy for each option goes into the list.
    Template optionTemplate;
};
