#include "apps/playtest/gunner/gunner.h"
#include "apps/playtest/hand.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/input/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/screen_reading.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/result/combat_over_state.h"
#include "game/core/game_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/xp_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/highlighting/ui_highlighter.h"

namespace {

using Status = UI::CombatOverState::Status;

constexpr double LongestBattle = 600;
constexpr Skill Good{
    .reactionSeconds = 0.2f, .turnSpeed = 160, .eagerness = 7, .tremor = 0.25f, .lead = 1, .isTrained = true};
constexpr Skill Poor{
    .reactionSeconds = 0.9f, .turnSpeed = 60, .eagerness = 3.5f, .tremor = 1.6f, .lead = 0.6f, .isTrained = false};

std::optional<Gunner> GunnerCalled(const std::string& name, uint64_t seed) {
    if (name == "none") return std::nullopt;
    if (name != "good" && name != "poor") Playtest::Fail("a fight is good, poor or none");
    return Gunner(name == "good" ? Good : Poor, seed);
}

/// Presses the button that lets the battle go on, when a panel has stopped it.
void AnswerPrompts(Playtest& play) {
    if (!Input::IsPointerAwaited()) return;
    for (const ScreenReading::Control& control : ScreenReading().Controls()) {
        const std::string& name = control.node->Name();
        if (name != "BuyAmmoButton" && name != "CloseHelpButton") continue;
        Hand(play).Click(control.pixel);
        return InputFeed::PlacePointer(Screen::Size() / 2);
    }
}

/// Taps what a tutorial's hint shows once it has been read, as its words ask.
class HintReader {
public:
    void Answer(Playtest& play) {
        const auto highlighter = UIHighlighter::InstanceExists() ? UIHighlighter::Instance() : nullptr;
        if (!highlighter || highlighter->highlightedImages.empty() || !Input::IsPointerAwaited()) {
            seenAt.reset();
            return;
        }
        if (!seenAt) seenAt = Time::RealNow();
        if (Time::RealNow() - *seenAt < ReadingSeconds) return;
        const std::optional<Vec2> pixel = PointAt(*highlighter);
        if (!pixel) return;
        Hand(play).Click(*pixel);
        InputFeed::PlacePointer(Screen::Size() / 2);
        seenAt.reset();
    }

private:
    static constexpr double ReadingSeconds = 1.5;

    /// A copy of a control takes the tap; a card is tapped through the dark mask around it.
    static std::optional<Vec2> PointAt(const UIHighlighter& highlighter) {
        const ScreenReading screen;
        const auto reach = [&](Ref<SceneNode> node) -> std::optional<Vec2> {
            const auto pixel = screen.Reach(node);
            return std::holds_alternative<Vec2>(pixel) ? std::optional(std::get<Vec2>(pixel)) : std::nullopt;
        };
        for (const Ref<SceneNode>& copy : highlighter.highlightedImages) {
            if (!copy) continue;
            for (const Ref<Button>& button : copy->GetAllInChildren<Button>()) {
                if (const auto pixel = reach(button->Node())) return pixel;
            }
        }
        // The mask's window may lie off the screen, while its darkness covers the middle.
        const Vec2 middle = Screen::Size() / 2;
        const Ref<SceneNode> cover = screen.view.Hit(middle);
        return cover && cover->IsBelow(highlighter.Node()) ? std::optional(middle) : std::nullopt;
    }

    std::optional<double> seenAt;
};

/// What the report says; it is kept up to date, since some battles end by leaving their scene.
struct Outcome {
    Status status = Status::UnCompleted;
    int32_t kills = 0;
    int32_t stars = 0;
    int32_t xp = 0;

    void Read() {
        status = UI::CombatOverState::Instance()->status;
        kills = std::max(kills, Managers::StatisticsManager::Instance()->GetInteger("CurrentPlayerKills"));
    }

    void ReadGrade() {
        xp = Managers::XpManager::Instance()->TotalXp;
        const auto level = Game::Levels::LevelProgressManager::Instance()->CurrentLevel();
        if (status == Status::StateClear && level) stars = 1 + (xp >= level->Star2Min) + (xp >= level->Star3Min);
    }
};

}  // namespace

/// `fight SKILL` plays to the battle's end, and `fight SKILL SECONDS` no longer than that.
PLAY_COMMAND("fight") {
    std::optional<Gunner> gunner = GunnerCalled(words.Text(0), play.options.seed);
    play.WaitUntil(&States::CombatState::IsCurrent, Playtest::DefaultLimit, "a battle");
    // A copy: the active name changes when the battle's scene gives way to another.
    const std::string scene = Scenes::ActiveName();  // NOLINT(performance-unnecessary-copy-initialization)
    const auto isOn = [&] { return Scenes::ActiveName() == scene && States::CombatState::IsCurrent(); };
    const double start = Time::RealNow();
    const double limit = words.NumberOr(1, LongestBattle);

    Outcome outcome;
    HintReader hints;
    InputFeed::PlacePointer(Screen::Size() / 2);
    while (isOn() && Time::RealNow() - start < limit) {
        outcome.Read();
        if (gunner) gunner->Play(static_cast<float>(play.FrameSeconds()));
        AnswerPrompts(play);
        hints.Answer(play);
        play.Step();
    }
    if (gunner) gunner->LetGo();
    Hand(play).Settle();

    if (isOn() && words.Size() < 2) Playtest::Fail(fmt::format("{} did not end in {} s", scene, limit));
    if (Scenes::ActiveName() == scene) outcome.Read();
    if (Scenes::ActiveName() == scene && !isOn()) outcome.ReadGrade();
    play.output << fmt::format("battle {} status={} seconds={:.0f} stars={} kills={} xp={}\n", scene,
                               NameOf(outcome.status), Time::RealNow() - start, outcome.stars, outcome.kills,
                               outcome.xp);
}

/// `win SKILL [FIGHTS]` fights, and after a lost battle tries it again from its Try again button, for at most that many
/// fights (two); each retry is counted in the output.
PLAY_COMMAND("win") {
    // Over the whole script, through restarts.
    static int32_t retries = 0;
    const int32_t fights = ToInt(words.NumberOr(1, 2));
    for (int32_t fight = 1;; ++fight) {
        play.Run("fight " + words.Text(0));
        if (UI::CombatOverState::Instance()->status == Status::StateClear) return;
        if (fight >= fights) Playtest::Fail(fmt::format("the battle was lost {} times", fight));
        play.output << fmt::format("retry {}\n", ++retries);
        play.Run("wait tap RetryButton");
        play.Run("tap RetryButton");
    }
}
