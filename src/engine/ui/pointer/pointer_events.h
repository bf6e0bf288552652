/*
 * Passes each pointer and drag callback on to a binding, so that others can react without writing
 * a handler.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handler.h"

/// Offers what the pointer does in its node's rectangle as events.
class PointerEvents : public Component, public PointerHandler, public DragHandler {
    DECLARE_TYPE(PointerEvents, Component);

public:
    Binding<> onDown;
    Binding<> onUp;
    Binding<> onClick;
    Binding<> onDrag;

private:
    void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
    // With nobody on onDrag, this component does not count as a drag receiver, so NearestReceiver
    // can go on to an ancestor such as a surrounding list.
    bool TakesDrags() const override { return onDrag.WiredCount() > 0 || onDrag.HasHandlers(); }
    void OnDrag(const PointerEvent&) override { onDrag.Raise(); }
};
