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

Gesture WaitFor(const char* card) {
    return {card, [] {}, [card] { return IsShown(card); }};
}

std::vector<Gesture> Steps() {
    static Vec3 lookBefore;
    const auto looking = [] { return Player::PlayerController::Instance()->ActiveWeaponTransform()->Forward(); };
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
        WaitFor("MoveCard"),
        {"move", [] { Xdotool("mousemove_relative -- 80 0"); }, gone("MoveCard")},
        {"aim", [looking] { lookBefore = looking(), Xdotool("mousemove_relative -- 120 0"); },
         [looking] { return Dot(looking(), lookBefore) < 0.999f && Rounds() == 300; }},
        WaitFor("ShootCard"),
        {"left button", [] { Xdotool("click 1"); }, [] { return !IsShown("ShootCard") && Rounds() < 300; }},
        WaitFor("ZoomCard"),
        // The card's answer is the battle's own press: a click zooms in and out again, and a held button zooms until
        // it is let go.
        {"right button", [] { Picture("zoom-card"), Xdotool("click 3"); },
         [] { return !IsShown("ZoomCard") && !IsZoomedIn() && FieldOfView() == 50; }},
        {"right button held", [] { Picture("zoom-card-answered"), Xdotool("mousedown 3"); },
         [] { return IsZoomedIn() && FieldOfView() == 25; }},
        {"right button let go", [] { Picture("zoom-held"), Xdotool("mouseup 3"); },
         [] { return !IsZoomedIn() && FieldOfView() == 50; }},
        {"out of zoom", [] { Picture("zoom-let-go"); }, [] { return true; }},
        WaitFor("ReloadCard"),
        {"R", [] { Xdotool("key r"); }, gone("ReloadCard")},
        WaitFor("PowerUpCard"),
        {"2", [] { Xdotool("key 2"); }, gone("PowerUpCard")},
    };
}

/// What a slow reader's beach showed from the first frame of its ending to the menu, and beside the cards before it.
struct Ending {
    double began = 0, menuAt = 0;
    bool hintSeen = false, otherSpeedSeen = false, pictured = false;
    /// The first card beside which the pointer at the power-ups was seen, if any.
    std::string pointerBeside;
};

constexpr double SlowReadSeconds = 30;
constexpr double EndingPictureSeconds = 3;

bool IsHintUp() {
    return std::ranges::any_of(
        std::array{"MoveCard", "ShootCard", "ZoomCard", "ReloadCard", "PowerUpCard", "BlackMask"}, IsShown);
}

/// Waits for the card, reads it for half a minute, and does what it says; notes a pointer at the power-ups beside it.
void ReadSlowly(std::vector<Gesture>& steps, const char* card, std::string keys, Ending* ending) {
    static double readFrom;
    const auto pointerBeside = [card, ending] {
        if (ending->pointerBeside.empty() && IsShown(card) && IsShown("PointerArrow")) ending->pointerBeside = card;
    };
    steps.push_back(WaitFor(card));
    steps.push_back({std::string("read ") + card,
                     [card] { readFrom = Time::RealNow(), Picture(std::string("slow-") + card); },
                     [pointerBeside] {
                         pointerBeside();
                         return Time::RealNow() > readFrom + SlowReadSeconds;
                     }});
    steps.push_back({std::string("answer ") + card,
                     [card, keys] { Picture(std::string("slow-") + card + "-read"), Xdotool(keys); },
                     [card, pointerBeside] {
                         pointerBeside();
                         return !IsShown(card);
                     }});
}

/// A player who watches the intro and reads each hint for half a minute, which costs the fight 1.5 s of its countdown,
/// so that it runs out before the hint on power-ups is due; the pointer at the power-ups, whose delay runs on the
/// battle's clock and so comes due before the hint on reloading, waits for that hint and does not come either.
std::vector<Gesture> SlowSteps(Ending* ending) {
    const auto begins = [ending] {
        if (!IsShown("EndCamera")) return false;
        ending->began = Time::RealNow();
        return true;
    };
    const auto watch = [ending] {
        if (Scenes::ActiveName() != "MBeachTutorial") {
            ending->menuAt = Time::RealNow();
            return true;
        }
        ending->hintSeen |= IsHintUp();
        ending->otherSpeedSeen |= Time::Scale() != 0.5f;
        if (!ending->pictured && Time::RealNow() > ending->began + EndingPictureSeconds) {
            ending->pictured = true, Picture("slow-ending");
        }
        return false;
    };
    std::vector<Gesture> steps = {
        {"intro", [] {}, [] { return Scenes::ActiveName() == "MBeachTutorial" && IsShown("SkipIntro"); }},
        {"focus", [] { ToWindow("windowfocus --sync"); }, [] { return Application::Current().HasFocus(); }},
    };
    ReadSlowly(steps, "MoveCard", "mousemove_relative -- 80 0", ending);
    ReadSlowly(steps, "ShootCard", "click 1", ending);
    ReadSlowly(steps, "ZoomCard", "click 3", ending);
    ReadSlowly(steps, "ReloadCard", "key r", ending);
    steps.push_back({"ending", [] {}, begins});
    steps.push_back({"to the menu", [] { Picture("slow-ending-begun"); }, watch});
    steps.push_back({"menu", [] { Picture("slow-menu"); }, [] { return true; }});
    return steps;
}

}  // namespace

/// A new player's game on a data folder of its own, in a window of 1280x720.
class BeachWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("ASHFALL_TEST_DISPLAY")) GTEST_SKIP() << "CTest runs this one alone, on a virtual display";
        options.contentFolders = {ShippedContentFolder()};
        options.dataFolder = data.Path();
        ASSERT_TRUE(options.SetSize("1280x720"));
    }

    const TemporaryFolder data;
    LaunchOptions options;
};

TEST_F(BeachWindow, TakesAPersonsClicksAndKeys) {
    // A person reads the card before answering it.
    const GesturePace pace{40, 0.5f, [] { return fmt::format("; rounds {}", Rounds()); }};
    EXPECT_EQ(PlayInWindow(options, Steps, pace), "2");
}

TEST_F(BeachWindow, ASlowReaderMeetsNoHintInTheEnding) {
    Ending ending;
    const GesturePace pace{SlowReadSeconds + 30, 0.5f};
    EXPECT_EQ(PlayInWindow(
                  options, [&ending] { return SlowSteps(&ending); }, pace),
              "menu");
    EXPECT_EQ(ending.pointerBeside, "");
    EXPECT_FALSE(ending.hintSeen);
    EXPECT_FALSE(ending.otherSpeedSeen);
    EXPECT_LT(ending.menuAt - ending.began, 10);
    RecordProperty("endingMilliseconds", ToInt((ending.menuAt - ending.began) * 1000));
}
