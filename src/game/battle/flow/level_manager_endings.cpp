/*
 * Turns the ways a battle can finish into one result. Each ending first calls ClaimEnding, and the
 * loser of that race returns without doing anything. Deaths, invasions, spent ammunition and wins
 * then start a routine that waits three seconds, stores the status and switches to the result
 * state. Leaving a mission or an event loads the menu instead, and the tutorial ending records its
 * result without switching state.
 */
#include "game/battle/flow/battle_scene.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/hud/screen_particle_manager.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/power_ups/power_up_spawner.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/units/aircraft/plane_controller.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/battle/units/spawning/area_spawner.h"
#include "game/core/game_manager.h"
#include "game/core/loading/fade_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/online/notifications/notification_manager.h"
#include "game/progression/event_hub/event_manager.h"

namespace Managers {
namespace {

using UI::CombatOverState;
using Status = CombatOverState::Status;

constexpr float SecondsToResult = 3;
constexpr float SoundFadeSeconds = 2;

void CrackScreen() { ScreenParticleManager::Instance()->PlayEffect("glass"); }

void LoadMenu() { GameManager::Instance()->LoadScene(GameManager::MainSceneName()); }

}  // namespace

bool LevelManager::ClaimEnding() {
    // The flag is set before BattleOver is raised, so a listener that triggers another ending
    // finds this one already claimed.
    if (std::exchange(isEndDecided, true)) return false;
    BattleOver->Raise();
    return true;
}

// Has no guard of its own and would send the notifications again on a second call, so the endings
// call it only after ClaimEnding succeeds.
void LevelManager::CombatEnded() {
    isCombatEnded = true;
    for (const char* tag : {"lastGame24", "lastGame48"}) NotificationManager::Instance()->SendNotification(tag);
    // A scene may have no plane controller or area spawner, so each is looked up and skipped when
    // absent.
    if (const auto planes = Scenes::Find<PlaneController>()) planes->StopSpawningPlanes();
    if (const auto mortar = Scenes::Find<AreaSpawner>()) mortar->SetEnabled(false);
    ShootingTrackerSingleton::Instance()->StopAllSoldiers();
    StopPlayer();
    StopAllyGuns();
    BattleScene::FadeOutSounds(SoundFadeSeconds);
}

void LevelManager::StopPlayer() {
    const auto player = Player::PlayerController::Instance();
    if (!player) return;
    // Lowering the binoculars hands the gun back, so it comes first.
    if (const auto bombs = Player::PowerUpSystem::PowerUpSpawner::Instance()) bombs->CancelPowerUp();
    player->SetCanUseWeapon(false);
    if (const auto weapon = player->CurrentWeaponComponent()) {
        weapon->ChangeZoom(false);
        weapon->LockZoom = true;
    }
}

Routine LevelManager::EndAfterDelay(Status status) {
    co_await Seconds(SecondsToResult);
    // The status is stored before the state changes, so the result state already finds it on
    // entry. Until the wait is over, the previous status remains.
    CombatOverState::Instance()->status = status;
    ClearState();
}

// Neither waits nor sets a status, so a direct caller shows whatever status was stored last.
void LevelManager::ClearState() { GameManager::Instance()->SetState(CombatOverState::Instance()); }

void LevelManager::OnPlayerDied() {
    if (!ClaimEnding()) return;
    LevelEnded->Raise();
    // The battle may be running at another time scale, so normal speed is restored before the fade
    // and the delayed result begin.
    Time::SetScale(1);
    FadeManager::Instance()->FadeIn(SecondsToResult);
    CrackScreen();
    StartRoutine(EndAfterDelay(Status::PlayerDied));
    CombatEnded();
}

void LevelManager::OnAmmoFinished() {
    if (!ClaimEnding()) return;
    Time::SetScale(1);
    CrackScreen();
    StartRoutine(EndAfterDelay(Status::AmmoFinished));
}

void LevelManager::OnEnemyInvaded() {
    if (!ClaimEnding()) return;
    Time::SetScale(1);
    StartRoutine(EndAfterDelay(Status::EnemyInvaded));
    CombatEnded();
}

void LevelManager::OnAllGoalsCompleted() {
    if (!ClaimEnding()) return;
    LevelEnded->Raise();
    Win();
}

// Differs from the ordinary win in two ways: it restores the time scale and does not raise
// LevelEnded.
void LevelManager::OnAllGoalsCompletedPauseMenu() {
    if (!ClaimEnding()) return;
    Time::SetScale(1);
    Win();
}

// Shared tail of both wins; the caller must have claimed the ending already.
void LevelManager::Win() {
    FadeManager::Instance()->FadeIn(SecondsToResult);
    StartRoutine(EndAfterDelay(Status::StateClear));
    CombatEnded();
}

void LevelManager::OnAllGoalsCompletedTutorial() {
    if (!ClaimEnding()) return;
    // The status is stored before the experience, accuracy and analytics steps, so any of them
    // that reads it sees the win.
    CombatOverState::Instance()->status = Status::StateClear;
    BattleScene::CalculateXp(false);
    BattleScene::ReportAccuracy();
    CombatOverState::Instance()->SendInGameAnalyzeData(Scenes::ActiveName());
}

void LevelManager::OnLeaveMission() {
    // The redirect must come before the claim. Otherwise OnLeaveEvent would find the ending taken
    // and return without loading the menu.
    if (BattleScene::IsEventLevel()) return OnLeaveEvent();
    if (!ClaimEnding()) return;
    const auto level = BattleScene::CurrentLevel();
    BattleScene::ReturnAdPowerup();
    BattleScene::CountLoss();
    EventManager::Instance()->InvokeMissionExitUnfinishedEvent(level->SceneName,
                                                               States::CombatState::Instance()->elapseTimeInt);
    Player::WeaponSystem::WeaponManager::ClearSecondaryWeaponEnergy();
    LoadMenu();
    CombatOverState::Instance()->SetStatusSurrender();
    CombatOverState::Instance()->SendCombatOverAnalytics();
    // Cleared last, so that the analytics sent just before still go out while the level counts as
    // a first play.
    level->SavedData->IsFirstPlay = false;
}

void LevelManager::OnLeaveEvent() {
    if (!ClaimEnding()) return;
    RunTimeData& blackboard = RunTimeDataManager::RTDInstance();
    blackboard.moveMethod = AutoMoveMethod::FirstUncompleted;
    // LevelManager::LoadLoadout reads this flag, so leaving it set would give the next ordinary
    // battle the event loadout.
    blackboard.EnteringEventLevel = false;
    LoadMenu();
}

}  // namespace Managers
