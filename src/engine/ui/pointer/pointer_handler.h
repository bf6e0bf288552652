#pragma once

#include "engine/base/vector.h"

/// The pointer, or a key that stands in for it, in pixels.
struct PointerEvent {
    Vec2 position;
    /// Since the last event of a drag.
    Vec2 delta;
};

/// For a component that hears presses in its node's rectangle. A press goes to the nearest node, from what it hit
/// upwards, that has such a component.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPointer() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows an up over the same node, unless something else was dragged.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// The same for drags and the wheel, which pass through a button to the list that holds it.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual bool TakesDrags() const { return true; }
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}
    /// True when it used the turn.
    virtual bool OnWheel(float /*notches*/) { return false; }
};
