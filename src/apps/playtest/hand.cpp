/*
 * Turns gestures into queued input and steps the game through Settle until the queue is empty, so
 * a caller can look at the result at once.
 */
#include "apps/playtest/hand.h"

#include "engine/input/input.h"
#include "engine/input/input_feed.h"

void Hand::FreePointer() {
    if (Input::IsCursorLocked()) Strike(Key::Escape);
}

void Hand::Click(Vec2 pixel) {
    InputFeed::SetButtonAt(MouseButton::Left, true, pixel);
    InputFeed::SetButtonAt(MouseButton::Left, false, pixel);
    Settle();
}

void Hand::Drag(Vec2 from, Vec2 to) {
    constexpr double DragSeconds = 0.3;
    // At 60 frames a second this makes 18 moves.
    const int32_t frames = CeilToInt(DragSeconds / play.FrameSeconds());
    InputFeed::PlacePointer(from);
    InputFeed::SetButton(MouseButton::Left, true);
    // The press must be seen at the starting point before the pointer moves.
    Settle();
    for (int32_t frame = 0; frame < frames; ++frame) {
        InputFeed::MoveMouse((to - from) / static_cast<float>(frames));
        Settle();
    }
    InputFeed::SetButton(MouseButton::Left, false);
    Settle();
}

void Hand::Strike(Key key) {
    InputFeed::SetKey(key, true);
    InputFeed::SetKey(key, false);
    Settle();
}

void Hand::Settle() {
    while (!InputFeed::IsDrained()) play.Step();
}
