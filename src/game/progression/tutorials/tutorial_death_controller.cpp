#include "game/battle/flow/level_manager.h"
#include "game/battle/units/difficulty/progress_difficulty_manager.h"
#include "game/core/game_manager.h"
#include "game/core/loading/fade_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/xp_manager.h"
#include "game/ui/framework/canvas_hider.h"

/// Ends the first battle without a result screen, and grades it into the starting difficulty.
class TutorialDeathController : public Component {
    DECLARE_TYPE(TutorialDeathController, Component);

    void PlayAnim();
    void GoBackToMainMenu();

    bool isPlaying = false;
};

namespace {

using Managers::GameManager;
using Result = ProgressDifficultyManager::TutorialResult;

constexpr float EndingSeconds = 3, EndingTimeScale = 0.5f;

Result ResultOf(int32_t killXp) {
    constexpr int32_t LeastNormalXp = 500, LeastHighXp = 1000;
    if (killXp < LeastNormalXp) return Result::LowXp;
    return killXp < LeastHighXp ? Result::NormalXp : Result::HighXp;
}

}  // namespace

DEFINE_TYPE(TutorialDeathController) { OPERATION(PlayAnim); }

void TutorialDeathController::PlayAnim() {
    if (std::exchange(isPlaying, true)) return;
    CanvasHider::Instance()->Hide();
    FadeManager::Instance()->FadeIn(EndingSeconds);
    Time::SetScale(EndingTimeScale);
    Managers::LevelManager::Instance()->OnAllGoalsCompletedTutorial();
    CallAfter(EndingSeconds, &TutorialDeathController::GoBackToMainMenu);
}

void TutorialDeathController::GoBackToMainMenu() {
    const int32_t killXp = Managers::XpManager::Instance()->GetXpPairGroup().at(0).ResultValue;
    Log::Info("Tutorial Complete xp: {}", killXp);
    ProgressDifficultyManager::Instance()->SetTutorialDifficulty(ResultOf(killXp));
    Game::Levels::LevelProgressManager::Instance()->beachTutorialCompleted = true;
    Managers::EventManager::Instance()->InvokeCompletedBeachTutorial();
    GameManager::Instance()->SaveGameData();
    GameManager::Instance()->SetScene(GameManager::MainSceneName());
}
