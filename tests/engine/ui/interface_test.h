/*
 * Gives the interface tests a canvas to fill and a pointer to move, in pixels of a window half the
 * canvas's size. A press or release is followed by a frame, so a click takes two.
 */
#pragma once

#include "engine/input/input_feed.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

/// A test on a canvas of 1920 x 1080 units, shown at half that size.
class InterfaceTest : public EngineTest {
protected:
    void Show(std::string_view children) {
        // The size is set before the scene loads, so the canvas is first laid out at 960 x 540.
        Resize(960, 540);
        LoadScene(fmt::format("[{{name: Canvas, use: ui/Canvas, children: [{}]}}]", children));
    }
    static void Resize(int32_t width, int32_t height) {
        Application::Options().width = width;
        Application::Options().height = height;
    }
    static Vec2 MiddleOf(std::string_view name) { return On<UiRect>(name)->ScreenBounds().Center(); }
    void SetButtonAt(Vec2 pixel, bool down) {
        InputFeed::PlacePointer(pixel);
        InputFeed::SetButton(MouseButton::Left, down);
        Step();
    }
    void Click(Vec2 pixel) {
        SetButtonAt(pixel, true);
        SetButtonAt(pixel, false);
    }
};
