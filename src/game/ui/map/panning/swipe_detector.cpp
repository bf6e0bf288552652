/*
 * Watches touches and raises OnSwipe once a finger has travelled far enough from the start of the
 * current stretch, while moving or only on release.
 */
#include "game/ui/map/panning/swipe_detector.h"

#include "engine/input/input.h"

namespace UI::MainScreen {

DEFINE_TYPE(SwipeDetector) {
    FIELD(detectSwipeOnlyAfterRelease);
    FIELD(minDistanceForSwipe);
}

void SwipeDetector::OnFrame() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) fingerUpPosition = fingerDownPosition = touch.position;
        if (touch.phase == TouchPhase::Ended || (touch.phase == TouchPhase::Moved && !detectSwipeOnlyAfterRelease)) {
            fingerDownPosition = touch.position;
            DetectSwipe();
        }
    }
}

void SwipeDetector::DetectSwipe() {
    using enum SwipeDirection;
    const Vec2 move = fingerDownPosition - fingerUpPosition;
    if (std::max(std::abs(move.x), std::abs(move.y)) <= minDistanceForSwipe) return;
    // A tie counts as horizontal: (-30, 10) and (-30, 30) both give Left.
    const bool vertical = std::abs(move.y) > std::abs(move.x);
    OnSwipe->Raise(
        {fingerDownPosition, fingerUpPosition, vertical ? (move.y > 0 ? Up : Down) : (move.x > 0 ? Right : Left)});
    // The next stretch starts here, so one long drag can raise several swipes.
    fingerUpPosition = fingerDownPosition;
}

}  // namespace UI::MainScreen
