#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/ui/ui_rect.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/progression/statistics/statistics_manager.h"
#include "support/engine_test.h"
#include "support/window_gestures.h"

namespace {

/// Moves the mouse to a pixel of the game's, from the bottom left, and clicks there.
void ClickAt(Vec2 pixel, int32_t button = 1) {
    ToWindow(
        fmt::format("mousemove --window %1 {} {} click {}", ToInt(pixel.x), Screen::Height() - ToInt(pixel.y), button));
}

bool IsShown(std::string_view name) {
    const Ref<SceneNode> node = Scenes::FindNode(name);
    return node && node->IsActive();
}

int32_t Rounds() { return Valdrake::Game::Inventory::Instance()->primaryAmmoInMagazine; }

/// The field of view that the player sees through: 50 out of zoom, 25 in it.
float FieldOfView() { return Scenes::FindNode("MainCamera")->Get<Camera>()->fieldOfView; }
bool IsZoomedIn() { return *Player::WeaponSystem::Weapon::IsZoomedIn; }

/// Into the folder that ASHFALL_TEST_PICTURES names, if any, for a person to look at.
void Picture(const std::string& name) {
    if (const char* folder = std::getenv("ASHFALL_TEST_PICTURES")) {
        Frame::DrawOffscreen().SavePng(std::filesystem::path(folder) / (name + ".png"));
    }
}

std::vector<Gesture> Steps() {
    static Vec3 lookBefore;
    const auto looking = [] { return Player::PlayerController::Instance()->ActiveWeaponTransform()->Forward(); };
    const auto waitFor = [](const char* card) { return Gesture{card, [] {}, [card] { return IsShown(card); }}; };
    const auto gone = [](const char* card) { return [card] { return !IsShown(card); }; };
    return {
        {"intro", [] {}, [] { return Scenes::ActiveName() == "MBeachTutorial" && IsShown("SkipIntro"); }},
        {"focus", [] { ToWindow("windowfocus --sync"); }, [] { return Application::Current().HasFocus(); }},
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
        {"move", [] { Xdotool("mousemove_relative -- 80 0"); }, gone("MoveCard")},
        {"aim", [looking] { lookBefore = looking(), Xdotool("mousemove_relative -- 120 0"); },
         [looking] { return Dot(looking(), lookBefore) < 0.999f && Rounds() == 300; }},
        waitFor("ShootCard"),
        {"left button", [] { Xdotool("click 1"); }, [] { return !IsShown("ShootCard") && Rounds() < 300; }},
        waitFor("ZoomCard"),
        // The card's answer is the battle's own press: a click zooms in and out again, and a held button zooms until
        // it is let go.
        {"right button", [] { Picture("zoom-card"), Xdotool("click 3"); },
         [] { return !IsShown("ZoomCard") && !IsZoomedIn() && FieldOfView() == 50; }},
        {"right button held", [] { Picture("zoom-card-answered"), Xdotool("mousedown 3"); },
         [] { return IsZoomedIn() && FieldOfView() == 25; }},
        {"right button let go", [] { Picture("zoom-held"), Xdotool("mouseup 3"); },
         [] { return !IsZoomedIn() && FieldOfView() == 50; }},
        {"out of zoom", [] { Picture("zoom-let-go"); }, [] { return true; }},
        waitFor("ReloadCard"),
        {"R", [] { Xdotool("key r"); }, gone("ReloadCard")},
        waitFor("PowerUpCard"),
        {"2", [] { Xdotool("key 2"); }, gone("PowerUpCard")},
    };
}

}  // namespace

TEST(BeachWindow, TakesAPersonsClicksAndKeys) {
    if (!std::getenv("ASHFALL_TEST_DISPLAY")) GTEST_SKIP() << "CTest runs this one alone, on a virtual display";
    const TemporaryFolder data;
    LaunchOptions options;
    options.contentFolders = {ShippedContentFolder()};
    options.dataFolder = data.Path();
    ASSERT_TRUE(options.SetSize("1280x720"));
    // A person reads the card before answering it.
    const GesturePace pace{40, 0.5f, [] { return fmt::format("; rounds {}", Rounds()); }};
    EXPECT_EQ(PlayInWindow(options, Steps, pace), "2");
}
