/*
 * Raises a button's events from the pointer, from code and from its key. `ButtonKeys` sends key
 * presses through the same pointer handlers that a real pointer uses, so both follow the same
 * rules. It runs in the Pointer phase and remembers held buttons between updates.
 */
#include "engine/ui/controls/button.h"

#include "engine/input/input.h"
#include "engine/scene/phase.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/pointer/receivers.h"
#include "engine/ui/ui_view.h"

DEFINE_TYPE(Button) {
    FIELD(onClick).Main();
    FIELD(onDown);
    FIELD(onUp);
    FIELD(key);
    FIELD(wiredInCode);
    OPERATION(Click);
}

void Button::Click() {
    if (IsUsable()) onClick.Raise();
}

void Button::OnPointerDown(const PointerEvent&) {
    isDown = IsUsable();
    if (isDown) onDown.Raise();
}

void Button::OnPointerUp(const PointerEvent&) {
    // `onUp` answers only a press that was accepted, and still comes if the button became unusable
    // in between.
    if (std::exchange(isDown, false)) onUp.Raise();
}

/// Presses and releases the buttons that name a key.
class ButtonKeys {
public:
    void Update() {
        // Releasing first means a new press lasts at least until the next update. It also goes on
        // while an input field has the focus, which blocks only new presses.
        ReleaseHeld();
        if (Input::WasAnyKeyPressed() && !InputField::IsAnyFocused()) PressReachable();
    }

private:
    struct Held {
        Ref<Button> button;
        Key key;
        PointerEvent event;
    };

    void PressReachable() {
        const UiView view = UiView::OfScreen();
        std::vector<Held> pressed;
        for (const UiElement& element : view.Elements()) {
            const Ref<Button> button = element.node->Get<Button>();
            const std::optional<Key> key = button ? KeyNamed(button->key) : std::nullopt;
            if (!key || !Input::WasPressed(*key)) continue;
            // A button that no pointer could reach gives no point and ignores its key.
            if (const auto point = view.PointToReach(element.node)) pressed.push_back({button, *key, {*point, {}}});
        }
        // Sending waits until the walk is over, because handlers may change the nodes that the
        // view lists.
        for (const Held& press : pressed) {
            held.push_back(press);
            press.button->heldByKey = true;
            Send(press.button->Node(), &PointerHandler::OnPointerDown, press.event);
        }
    }

    void ReleaseHeld() {
        // Buttons whose key is still down are put back into the emptied list; destroyed ones drop
        // out.
        for (const Held& press : std::exchange(held, {})) {
            if (!press.button) continue;
            press.button->heldByKey = Input::IsHeld(press.key);
            if (press.button->heldByKey) {
                held.push_back(press);
                continue;
            }
            SendRelease(press.button->Node(), press.event);
            // The click ends in `Click`, which tests usability again, so a button switched off
            // while held does not fire.
            Send(press.button->Node(), &PointerHandler::OnPointerClick, press.event);
        }
    }

    std::vector<Held> held;
};

static PerRun<ButtonKeys> buttonKeys;

ON_PHASE(Pointer, 1) { buttonKeys->Update(); }
