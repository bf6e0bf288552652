#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handler.h"

/// Raises an event each time its node has been dragged for long enough.
class OnDragDetector : public Component, public DragHandler {
    DECLARE_TYPE(OnDragDetector, Component);

public:
    void OnDragCompleted();

    Binding<> onDrag;

private:
    void OnDrag(const PointerEvent&) override;

    float dragTimeThreshold = 0;
    float timeDragged = 0;
};
