/*
 * Adds up unscaled time over drag events; only completion clears the sum, so several short drags
 * can reach the threshold together.
 */
#include "game/core/behaviours/on_drag_detector.h"

DEFINE_TYPE(OnDragDetector) {
    FIELD(onDrag);
    FIELD(dragTimeThreshold);
    OPERATION(OnDragCompleted);
}

void OnDragDetector::OnDrag(const PointerEvent&) {
    timeDragged += Time::UnscaledDelta();
    if (timeDragged > dragTimeThreshold) OnDragCompleted();
}

void OnDragDetector::OnDragCompleted() {
    timeDragged = 0;
    onDrag.Raise();
}
