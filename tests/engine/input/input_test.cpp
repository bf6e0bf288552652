/*
 * Feeds raw mouse and key events in through InputFeed, runs frames with Step and reads what the
 * game would see through Input. Events fed between two steps belong to the same frame, so the
 * order of feeding and stepping is what each test is about.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "support/engine_test.h"

using InputTest = EngineTest;

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressThenARelease) {
    InputFeed::PlacePointer({100, 50});
    InputFeed::SetButton(MouseButton::Left, true);
    InputFeed::MoveMouse({10, 0});
    InputFeed::SetButton(MouseButton::Left, false);

    // The press alone shows in this frame, at the place it happened. The move to x = 110 and the
    // release wait for the next step, and only the third finds no touch.
    Step();
    EXPECT_TRUE(Input::WasPressed(MouseButton::Left));
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches().at(0).position, (Vec2{100, 50}));
    Step();
    EXPECT_TRUE(Input::WasReleased(MouseButton::Left));
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches().at(0).delta, (Vec2{10, 0}));
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TheSameHandMovementTurnsAsFarAtAnyFrameRate) {
    // Both rates feed 600 units in all, 20 a frame at 30 and about 4.17 at 144, and the axis times
    // the frame's time must add up to 1 either way.
    const auto turnAt = [this](int32_t rate) {
        framesPerSecond = rate;
        float turn = 0;
        for (int32_t frame = 0; frame < rate; ++frame) {
            InputFeed::MoveMouse({600.0f / rate, 0});
            Step();
            turn += Input::MouseAxes().x * Time::Delta();
        }
        return turn;
    };
    EXPECT_NEAR(turnAt(30), 1, 1e-3);
    EXPECT_NEAR(turnAt(144), 1, 1e-3);
}

TEST_F(InputTest, APanelSuspendsTheCursorLockAndEscapeEndsIt) {
    LoadScene("[{name: Panel, active: false, FreesPointer: {}}]");
    Input::SetCursorLocked(true);
    // Not released again in this test, so the button is still down when the panel appears.
    InputFeed::SetButton(MouseButton::Left, true);
    Step();
    EXPECT_TRUE(Input::Touches().empty());

    Scenes::FindNode("Panel")->SetActive(true);
    InputFeed::MoveMouse({40, 0});
    Step();
    EXPECT_FALSE(Input::IsCursorLocked());
    EXPECT_EQ(Input::MouseAxes(), Vec2::Zero);
    EXPECT_TRUE(Input::Touches().empty()) << "a held trigger must not press what appears under it";
    Scenes::FindNode("Panel")->SetActive(false);
    // The lock comes back as soon as the panel goes, with no step between and no second request
    // for it.
    EXPECT_TRUE(Input::IsCursorLocked());

    InputFeed::SetKey(Key::Escape, true);
    InputFeed::SetKey(Key::Escape, false);
    Step(2);
    EXPECT_FALSE(Input::IsCursorLocked());
}
