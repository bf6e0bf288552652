/*
 * Drives a real window with xdotool and waits for the game to show that it noticed. Each gesture
 * pairs a name and an action with a condition that tells when it has worked. PlayInWindow gets the
 * list, and the test expects the last name back.
 */
#include "engine/input/input.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/screen_reading.h"
#include "support/engine_test.h"
#include "support/window_gestures.h"

namespace {

void PointAt(std::string_view name) {
    const Vec2 pixel = UiRect::Of(Scenes::FindNode(name))->ScreenBounds().Center();
    // Screen bounds count y from the bottom and the window from the top, so it is turned over:
    // with a height of 576, y = 100 becomes 476.
    ToWindow(fmt::format("mousemove --window %1 {} {}", ToInt(pixel.x), Screen::Height() - ToInt(pixel.y)));
}

std::function<bool()> Shows(std::string text) {
    // The text is captured by value because the condition outlives this call. Each check takes a
    // new reading of the screen.
    return [text] { return ScreenReading().Shows(text); };
}

std::vector<Gesture> Gestures() {
    const auto click = [](const char* name) { return [name] { PointAt(name), Xdotool("click 1"); }; };
    // The order matters, since gestures build on those before them: typing needs the field that
    // "edit" focused, "aim" needs the lock, and "escape" ends it. The typed x is taken back by
    // BackSpace, which leaves "Quill".
    return {
        {"load", [] { Scenes::Load("Controls"); }, Shows("Nothing yet")},
        {"focus", [] { ToWindow("windowfocus --sync"); }, [] { return Application::Current().HasFocus(); }},
        {"click", click("Battle"), Shows("To battle")},
        {"key", [] { Xdotool("key p"); }, Shows("Paused")},
        {"edit", click("Name"), &InputField::IsAnyFocused},
        {"type", [] { Xdotool("key Q u i x BackSpace l l Return"); }, Shows("Quill")},
        {"wheel", [] { PointAt("Mission2"), Xdotool("click 5"); },
         [] { return Scenes::Find<ScrollView>()->Position() > 0; }},
        {"resize", [] { ToWindow("windowsize 800 600"); },
         [] {
             // The shape changes too, from 1024x576, so the click that follows also tests that
             // pointing still finds its target.
             return Screen::Size() == Vec2{800, 600};
         }},
        {"click after resizing", click("Flipped"), Shows("Flipped")},
        {"lock", [] { Scenes::FindNode("Page")->SetActive(false), Input::SetCursorLocked(true); },
         &Input::IsCursorLocked},
        {"aim", [] { Xdotool("mousemove_relative -- 30 -20"); },
         [] { return Input::MouseAxes().x > 0 && Input::MouseAxes().y > 0; }},
        {"escape", [] { Xdotool("key Escape"); }, [] { return !Input::IsCursorLocked(); }},
    };
}

}  // namespace

TEST(RealWindow, HearsMouseKeysAndResizing) {
    if (!std::getenv("ASHFALL_TEST_DISPLAY")) GTEST_SKIP() << "CTest runs this one alone, on a virtual display";
    const TemporaryFolder data;
    LaunchOptions options;
    options.contentFolders = {ShippedContentFolder(), TestsFolder() / "content"};
    options.dataFolder = data.Path();
    ASSERT_TRUE(options.SetSize("1024x576"));
    options.bare = true;
    EXPECT_EQ(PlayInWindow(options, Gestures, {}), "escape");
}
