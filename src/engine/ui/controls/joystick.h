#pragma once

#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/ui_rect.h"

/// A stick that is dragged from the middle of its rectangle, and springs back.
class Joystick : public Component, public PointerHandler, public DragHandler {
    DECLARE_TYPE(Joystick, Component);

public:
    /// Each from -1 to 1.
    float Horizontal() const { return deflection.x; }
    float Vertical() const { return deflection.y; }

private:
    void OnDisable() override { Deflect(Vec2::Zero); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent&) override { Deflect(Vec2::Zero); }
    void OnDrag(const PointerEvent& event) override;
    void Deflect(Vec2 to);

    Ref<UiRect> knob;
    Vec2 deflection;
};
