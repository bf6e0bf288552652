#pragma once

#include "engine/scene/component.h"

namespace UI::MainScreen {

enum class SwipeDirection { Up, Down, Left, Right };

/// One stretch of a swipe, from the latest point back to where it began.
struct SwipeData {
    Vec2 StartPosition;
    Vec2 EndPosition;
    SwipeDirection Direction = SwipeDirection::Up;
};

/// Raises an event for each stretch that a finger travels.
class SwipeDetector : public Component {
    DECLARE_TYPE(SwipeDetector, Component);

public:
    static inline PerRun<Event<SwipeData>> OnSwipe;

private:
    void OnFrame() override;
    void DetectSwipe();

    bool detectSwipeOnlyAfterRelease = false;
    float minDistanceForSwipe = 20;
    Vec2 fingerDownPosition, fingerUpPosition;
};

}  // namespace UI::MainScreen
