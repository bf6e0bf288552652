#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/screen_reading.h"
#include "support/engine_test.h"

namespace {

/// Something done to the window from outside, and how the game shows that it arrived.
struct Gesture {
    std::string name;
    std::function<void()> make;
    std::function<bool()> hasArrived;
};

void Send(const std::string& arguments) { EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments; }

void ToWindow(const std::string& arguments) { Send("search --name '^Ashfall$' " + arguments); }

void PointAt(std::string_view name) {
    const Vec2 pixel = UiRect::Of(Scenes::FindNode(name))->ScreenBounds().Center();
    ToWindow(fmt::format("mousemove --window %1 {} {}", ToInt(pixel.x), Screen::Height() - ToInt(pixel.y)));
}

std::function<bool()> Shows(std::string text) {
    return [text] { return ScreenReading().Shows(text); };
}

std::vector<Gesture> Gestures() {
    const auto click = [](const char* name) { return [name] { PointAt(name), Send("click 1"); }; };
    return {
        {"load", [] { Scenes::Load("Controls"); }, Shows("Nothing yet")},
        {"focus", [] { ToWindow("windowfocus --sync"); }, [] { return Application::Current().HasFocus(); }},
        {"click", click("Battle"), Shows("To battle")},
        {"key", [] { Send("key p"); }, Shows("Paused")},
        {"edit", click("Name"), &InputField::IsAnyFocused},
        {"type", [] { Send("key Q u i x BackSpace l l Return"); }, Shows("Quill")},
        {"wheel", [] { PointAt("Mission2"), Send("click 5"); },
         [] { return Scenes::Find<ScrollView>()->Position() > 0; }},
        {"resize", [] { ToWindow("windowsize 800 600"); },
         [] {
             return Screen::Size() == Vec2{800, 600};
         }},
        {"click after resizing", click("Flipped"), Shows("Flipped")},
        {"lock", [] { Scenes::FindNode("Page")->SetActive(false), Input::SetCursorLocked(true); },
         &Input::IsCursorLocked},
        {"aim", [] { Send("mousemove_relative -- 30 -20"); },
         [] { return Input::MouseAxes().x > 0 && Input::MouseAxes().y > 0; }},
        {"escape", [] { Send("key Escape"); }, [] { return !Input::IsCursorLocked(); }},
    };
}

Routine Play(std::vector<Gesture> gestures, std::string* arrived) {
    constexpr double LimitSeconds = 20;
    for (const Gesture& gesture : gestures) {
        gesture.make();
        const double limit = Time::RealNow() + LimitSeconds;
        co_await Until([&] { return gesture.hasArrived() || Time::RealNow() > limit; });
        if (Time::RealNow() > limit) break;
        *arrived = gesture.name;
        co_await RealSeconds(0.1f);
    }
    Application::RequestQuit();
}

}  // namespace

TEST(RealWindow, HearsMouseKeysAndResizing) {
    if (!std::getenv("ASHFALL_TEST_DISPLAY")) GTEST_SKIP() << "CTest runs this one alone, on a virtual display";
    const TemporaryFolder data;
    LaunchOptions options;
    options.contentFolders = {ShippedContentFolder(), TestsFolder() / "content"};
    options.dataFolder = data.Path();
    ASSERT_TRUE(options.SetSize("1024x576"));
    options.stepped = false;
    options.bare = true;
    Window window("Ashfall", options);
    Application application(options);

    const Ref<SceneNode> node = SceneNode::Create("Player");
    node->KeepAcrossScenes();
    std::string arrived;
    node->Add<CanvasGroup>()->StartRoutine(Play(Gestures(), &arrived));
    window.Run(application);
    EXPECT_EQ(arrived, "escape");
}
