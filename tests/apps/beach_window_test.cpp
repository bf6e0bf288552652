#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/progression/statistics/statistics_manager.h"
#include "support/engine_test.h"

namespace {

/// What a person does to the window, and how the game shows that it arrived.
struct Step {
    std::string name;
    std::function<void()> make;
    std::function<bool()> hasArrived;
};

void Send(const std::string& arguments) { EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments; }

/// Moves the mouse to a pixel of the game's, from the bottom left, and clicks there.
void ClickAt(Vec2 pixel, int32_t button = 1) {
    Send(fmt::format("search --name '^Ashfall$' mousemove --window %1 {} {} click {}", ToInt(pixel.x),
                     Screen::Height() - ToInt(pixel.y), button));
}

bool IsShown(std::string_view name) {
    const Ref<SceneNode> node = Scenes::FindNode(name);
    return node && node->IsActive();
}

int32_t Rounds() { return Valdrake::Game::Inventory::Instance()->primaryAmmoInMagazine; }

std::vector<Step> Steps() {
    static Vec3 lookBefore;
    const auto looking = [] { return Player::PlayerController::Instance()->ActiveWeaponTransform()->Forward(); };
    const auto waitFor = [](const char* card) { return Step{card, [] {}, [card] { return IsShown(card); }}; };
    const auto gone = [](const char* card) { return [card] { return !IsShown(card); }; };
    return {
        {"intro", [] {}, [] { return Scenes::ActiveName() == "MBeachTutorial" && IsShown("SkipIntro"); }},
        {"focus", [] { Send("search --name '^Ashfall$' windowfocus --sync"); },
         [] { return Application::Current().HasFocus(); }},
        // A shot here would leave fewer than 300 rounds after the skip.
        {"click on the sea",
         [] {
             ClickAt(Screen::Size() * Vec2{0.5f, 0.6f});
         },
         [] { return true; }},
        {"skip", [] { ClickAt(UiRect::Of(Scenes::FindNode("SkipIntro"))->ScreenBounds().Center()); },
         [] {
             return !IsShown("SkipIntro") && Managers::StatisticsManager::Instance()->GetInteger("SkipCutScene") == 1 &&
                    Rounds() == 300;
         }},
        waitFor("MoveCard"),
        {"move", [] { Send("mousemove_relative -- 80 0"); }, gone("MoveCard")},
        {"aim", [looking] { lookBefore = looking(), Send("mousemove_relative -- 120 0"); },
         [looking] { return Dot(looking(), lookBefore) < 0.999f && Rounds() == 300; }},
        waitFor("ShootCard"),
        {"left button", [] { Send("click 1"); }, [] { return !IsShown("ShootCard") && Rounds() < 300; }},
        waitFor("ZoomCard"),
        {"right button", [] { Send("click 3"); }, gone("ZoomCard")},
        waitFor("ReloadCard"),
        {"R", [] { Send("key r"); }, gone("ReloadCard")},
        waitFor("PowerUpCard"),
        {"2", [] { Send("key 2"); }, gone("PowerUpCard")},
    };
}

Routine Play(std::vector<Step> steps, std::string* arrived) {
    constexpr double LimitSeconds = 40;
    for (const Step& step : steps) {
        step.make();
        const double limit = Time::RealNow() + LimitSeconds;
        co_await Until([&] { return step.hasArrived() || Time::RealNow() > limit; });
        if (Time::RealNow() > limit) {
            ADD_FAILURE() << step.name << " did not arrive; rounds " << Rounds();
            break;
        }
        *arrived = step.name;
        // A person reads the card before answering it.
        co_await RealSeconds(0.5f);
    }
    Application::RequestQuit();
}

}  // namespace

TEST(BeachWindow, TakesAPersonsClicksAndKeys) {
    if (!std::getenv("ASHFALL_TEST_DISPLAY")) GTEST_SKIP() << "CTest runs this one alone, on a virtual display";
    const TemporaryFolder data;
    LaunchOptions options;
    options.contentFolders = {ShippedContentFolder()};
    options.dataFolder = data.Path();
    ASSERT_TRUE(options.SetSize("1280x720"));
    options.stepped = false;
    Window window("Ashfall", options);
    Application application(options);

    const Ref<SceneNode> node = SceneNode::Create("Person");
    node->KeepAcrossScenes();
    std::string arrived;
    node->Add<CanvasGroup>()->StartRoutine(Play(Steps(), &arrived));
    window.Run(application);
    application.Quit();
    EXPECT_EQ(arrived, "2");
}
