/*
 * Plays out the end of the first battle and then leaves for the main scene. StartSequence hands
 * over to PlayAnim, which clears the interface, ends the battle, slows it and starts the timeline;
 * a delayed call then reaches GoBackToMainMenu, which grades the player, marks the beach tutorial
 * complete and saves before the scene changes. PlayExplosionFX stands apart from that chain and is
 * reached only as an operation.
 */
#include "game/progression/tutorials/tutorial_death_controller.h"

#include "engine/animation/timeline.h"
#include "engine/render/effects/particle_system.h"
#include "game/battle/flow/hud/circular_damage_indicator_manager.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/battle/flow/hud/floating_text_manager.h"
#include "game/battle/flow/hud/indicators/compass_manager.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/difficulty/progress_difficulty_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save/save_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/xp_manager.h"
#include "game/ui/framework/canvas_hider.h"
#include "game/ui/highlighting/ui_hider.h"

namespace {

using Managers::GameManager;
using Result = ProgressDifficultyManager::TutorialResult;

constexpr float EndingSeconds = 3, EndingTimeScale = 0.5f;

// Each bound belongs to the higher grade: 499 gives LowXp, 500 to 999 NormalXp, and 1000 or more
// HighXp.
Result ResultOf(int32_t killXp) {
    constexpr int32_t LeastNormalXp = 500, LeastHighXp = 1000;
    if (killXp < LeastNormalXp) return Result::LowXp;
    return killXp < LeastHighXp ? Result::NormalXp : Result::HighXp;
}

// A manager without an instance is passed over, so the ending also runs in a scene that lacks one.
template <class Manager>
void SwitchOff() {
    if (Manager::InstanceExists()) Manager::Instance()->SetEnabled(false);
}

}  // namespace

DEFINE_TYPE(TutorialDeathController) {
    FIELD(deathImage);
    FIELD(director);
    FIELD(explosionParticle);
    FIELD(isPlaying).RunTime();
    FIELD(SkippedFight).RunTime();
    OPERATION(StartSequence);
    OPERATION(PlayAnim);
    OPERATION(PlayExplosionFX);
    OPERATION(GoBackToMainMenu);
}

void TutorialDeathController::StartSequence() { CallAfter(0, &TutorialDeathController::PlayAnim); }

void TutorialDeathController::PlayAnim() {
    // Nothing resets the flag, so a second call neither ends the battle again nor schedules
    // another return to the menu.
    if (std::exchange(isPlaying, true)) return;
    UiHider::Instance()->Hide();
    CanvasHider::Instance()->Hide();
    SwitchOff<FloatingTextManager>();
    SwitchOff<CompassManager>();
    SwitchOff<Managers::CircularDamageIndicatorManager>();
    // Ending the battle puts away a hint that is up, and the slow motion that came with it. A pause in the ending
    // resumes it at its own speed.
    Managers::LevelManager::Instance()->OnAllGoalsCompletedTutorial();
    // Must come after the battle is ended: closing a hint sets the time scale to 1, which would
    // undo this one.
    UI::CombatPanel::SetBattleTimeScale(EndingTimeScale);
    if (director) director->Play();
    // The return is timed by EndingSeconds alone, so it comes even when there is no director.
    CallAfter(EndingSeconds, &TutorialDeathController::GoBackToMainMenu);
}

void TutorialDeathController::PlayExplosionFX() {
    if (!explosionParticle) return;
    explosionParticle->SetActive(true);
    if (const auto particles = explosionParticle->Get<ParticleSystem>()) particles->Play();
}

void TutorialDeathController::GoBackToMainMenu() {
    const int32_t killXp = Managers::XpManager::Instance()->GetXpPairGroup().at(0).ResultValue;
    Log::Info("Tutorial Complete xp: {}", killXp);
    // Skipping the fight outranks the score: 0 XP with SkippedFight set is graded Skip, not LowXp.
    ProgressDifficultyManager::Instance()->SetTutorialDifficulty(SkippedFight ? Result::Skip : ResultOf(killXp));
    Game::Levels::LevelProgressManager::Instance()->beachTutorialCompleted = true;
    Managers::EventManager::Instance()->InvokeCompletedBeachTutorial();
    // The stamped save waits for the server, and the next scene would be there first with a blank record.
    Managers::SaveManager::SaveGameData(Managers::SaveManager::SaveMode::Instant);
    GameManager::Instance()->SaveGameData();
    GameManager::Instance()->SetScene(GameManager::MainSceneName());
}
