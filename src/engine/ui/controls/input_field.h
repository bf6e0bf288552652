#pragma once

#include "engine/ui/controls/selectable.h"

class Text;

/// A line or paragraph that the player types after clicking it.
class InputField : public Selectable {
    DECLARE_TYPE(InputField, Selectable);

public:
    static bool IsAnyFocused() { return static_cast<bool>(*focused); }

    const std::string& Value() const { return value; }
    /// Raises onChanged when it changes.
    void SetValue(std::string newValue);
    void SetValueSilently(std::string newValue) { value = std::move(newValue); }
    bool IsFocused() const { return *focused == this; }
    void Focus();

    Binding<std::string> onChanged;
    /// Enter, Escape or a click elsewhere ends the editing.
    Binding<std::string> onEditEnded;
    /// Of what can be typed.
    int32_t characterLimit = 200;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { Focus(); }
    void TakeTyping();
    void EndEditing();

    static inline PerRun<Ref<InputField>> focused;

    std::string value;
    Ref<Text> label;
    /// Active while it is empty, and while it is being edited.
    Ref<SceneNode> placeholder;
    Ref<SceneNode> focusMark;
    Ref<UiRect> caret;
};
