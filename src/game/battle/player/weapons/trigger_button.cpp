/*
 * Passes each press and release to the base button first, then raises the matching event.
 */
#include "game/battle/player/weapons/trigger_button.h"

DEFINE_TYPE(TriggerButton) {}

void TriggerButton::OnPointerDown(const PointerEvent& pointer) {
    Button::OnPointerDown(pointer);
    OnButtonDown.Raise();
}

void TriggerButton::OnPointerUp(const PointerEvent& pointer) {
    Button::OnPointerUp(pointer);
    OnButtonUp.Raise();
}
