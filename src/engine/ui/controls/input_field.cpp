/*
 * Edits a line of text in whichever field has the focus. `focused` is shared by the fields, so one
 * at most takes typing. Each frame the focused field applies what was typed and then checks
 * whether editing ends; the late frame shows the result.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/ui/pointer/pointer.h"
#include "engine/ui/text.h"

namespace {

// Walks whole characters until `last` is the start of the final one. With characters of 1 and 2
// bytes it stops at 1, leaving one byte; empty text stays empty.
void DropLastCharacter(std::string& text) {
    size_t last = 0;
    for (size_t next = 0; next < text.size(); next += FirstCharacterSize(std::string_view(text).substr(next)))
        last = next;
    text.resize(last);
}

}  // namespace

DEFINE_TYPE(InputField) {
    FIELD(value);
    FIELD(characterLimit);
    FIELD(label).Required();
    FIELD(placeholder);
    FIELD(focusMark);
    FIELD(caret);
    FIELD(onChanged);
    FIELD(onEditEnded);
    OPERATION(SetValue);
    OPERATION(Focus);
}

void InputField::SetValue(std::string newValue) {
    if (newValue == value) return;
    value = newValue;
    onChanged.Raise(newValue);
}

void InputField::Focus() {
    if (IsFocused() || !IsUsable()) return;
    // The previous field finishes, and raises its `onEditEnded`, before this one takes over.
    if (*focused) (*focused)->EndEditing();
    focused = Ref<InputField>(this);
}

void InputField::EndEditing() {
    // Cleared before the event, so a listener may give the focus to another field.
    focused = Ref<InputField>();
    onEditEnded.Raise(std::string(value));
}

void InputField::OnDisable() {
    // Focus is lost here without `onEditEnded`.
    if (IsFocused()) focused = Ref<InputField>();
}

void InputField::OnFrame() {
    if (!IsFocused()) return;
    // Typing comes first, so characters that arrive in the same frame as Enter still count.
    TakeTyping();
    const bool clickedElsewhere = Input::WasPressed(MouseButton::Left) && Pointer::Pressed() != Node();
    if (clickedElsewhere || Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Escape) || !IsUsable())
        EndEditing();
}

void InputField::TakeTyping() {
    // Works on a copy so that a frame's typing raises `onChanged` once at most. With a limit of 3,
    // "abc" and a typed backspace, "d", "e" gives "abd".
    std::string edited = value;
    for (std::string_view typed = Input::TypedText(); !typed.empty();) {
        const std::string_view character = typed.substr(0, FirstCharacterSize(typed));
        typed.remove_prefix(character.size());
        // Without the cast, bytes above 127 could be negative and pass for control characters.
        const bool isControl = static_cast<uint8_t>(character.front()) < ' ';
        if (character == "\b") DropLastCharacter(edited);
        if (!isControl && CharacterCount(edited) < characterLimit) edited += character;
    }
    SetValue(edited);
}

void InputField::OnLateFrame() {
    label->text = value;
    if (placeholder) placeholder->SetActive(value.empty() && !IsFocused());
    if (focusMark) focusMark->SetActive(IsFocused());
    if (!caret) return;
    // Shown for the first 0.6 of each second, in unscaled time so that it blinks on when game time
    // is slowed or stopped.
    caret->Node()->SetActive(IsFocused() && Repeat(Time::UnscaledNow(), 1) < 0.6f);
    if (!IsFocused()) return;
    const Vec2 end = label->EndOfText(UiRect::Of(label->Node())->LocalRect());
    caret->Node()->SetPosition(label->Node()->PointToWorld({end.x, end.y, 0}));
}
