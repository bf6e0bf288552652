/*
 * Runs the airship battle around two timelines, one for the flight and one for the death scene.
 * The start hides the combat panel for the intro, and the player's death stops the flight. Hits
 * are passed to hpController; OnDeath swaps the timelines, and OnExplosionComplete reports the
 * goals as completed. The turrets ask here for damage and fire rate, which come from the profile
 * of the current difficulty or from fixed values.
 */
#include "game/battle/units/bosses/zeppelin_boss_controller.h"

#include "engine/animation/timeline.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/canvas.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/units/bosses/ally_boss_fighter_plane.h"
#include "game/battle/units/difficulty/static_difficulty_manager.h"
#include "game/battle/units/enemy_hp_controller.h"

namespace Enemy {

using Managers::LevelManager;

namespace {
constexpr float IntroSeconds = 10;
constexpr int32_t AlliedFighterDamage = 740;
constexpr int32_t UntunedDamage = 60;
constexpr float UntunedShootInterval = 0.07f;
constexpr float UntunedFirerate = 600;

Routine PlayAfter(Ref<ParticleSystem> particle, float realSeconds) {
    co_await RealSeconds(realSeconds);
    particle->Play();
}
}  // namespace

DEFINE_TYPE(ZeppelinTurretDifficultyProfile) {
    FIELD(difficultyLevel);
    FIELD(ZeppelinTurretDamage);
    FIELD(ZeppelinTurretFirerate);
}

DEFINE_TYPE(ZeppelinBossController) {
    FIELD(director).Required();
    FIELD(deathCinematicDirector).Required();
    FIELD(hpController).Required();
    FIELD(zeppelinTurretDifficulties);
    OPERATION(OnDeath);
    OPERATION(OnExplosionComplete);
    OPERATION(OnLevelFailed);
    OPERATION(OnReachDestination);
    OPERATION(PlayParticle);
}

void ZeppelinBossController::OnStart() {
    *Allies::AllyBossFighterPlane::Damage = AlliedFighterDamage;
    OnIntroStarted();
    CallAfter(IntroSeconds, &ZeppelinBossController::OnIntroStopped);
}

void ZeppelinBossController::OnIntroStarted() { UI::CombatPanel::Instance()->mainCanvas->SetEnabled(false); }

void ZeppelinBossController::OnIntroStopped() {
    Log::Info("INTRO END");
    UI::CombatPanel::Instance()->mainCanvas->SetEnabled(true);
}

void ZeppelinBossController::OnFrame() {
    // Repeated every frame for as long as the player is dead, so a flight timeline started again
    // meanwhile is stopped too.
    if (Player::PlayerManagerSingleton::Instance()->PlayerIsDead()) director->Stop();
}

const ZeppelinTurretDifficultyProfile* ZeppelinBossController::Profile() const {
    const auto found =
        std::ranges::find(zeppelinTurretDifficulties, StaticDifficultyManager::Instance()->CurrentDifficultyEnum(),
                          &ZeppelinTurretDifficultyProfile::difficultyLevel);
    return found == zeppelinTurretDifficulties.end() ? nullptr : &*found;
}

int32_t ZeppelinBossController::CurrentZeppelinTurretDamage() {
    // Zero means not yet looked up. Once a value other than zero is kept, a later change of
    // difficulty no longer alters it.
    if (_currentTurretDamage == 0) _currentTurretDamage = Profile() ? Profile()->ZeppelinTurretDamage : UntunedDamage;
    return _currentTurretDamage;
}

float ZeppelinBossController::CurrentZeppelinTurretShootInterval() {
    if (_currentTurretFireRateInterval == 0) {
        // A profile with 800 rounds a minute gives 60 / 800 = 0.075 seconds; its rate must not be
        // zero. Without a profile the fixed interval applies, which is not worked out from
        // UntunedFirerate.
        _currentTurretFireRateInterval = Profile() ? 60 / CurrentTurretFirerate() : UntunedShootInterval;
    }
    return _currentTurretFireRateInterval;
}

// Looked up on each call, unlike the two values above. The turrets also derive the pause between
// their firing checks from it: 800 gives (1000 - 800) / 500 * 2 = 0.8 seconds.
float ZeppelinBossController::CurrentTurretFirerate() const {
    return Profile() ? Profile()->ZeppelinTurretFirerate : UntunedFirerate;
}

void ZeppelinBossController::TakeDamage(int32_t damage, DamageSource source) {
    if (LevelManager::Instance()->IsCombatEnded()) return;
    hpController->TakeDamage(static_cast<float>(damage), source, DamageType::None);
}

// The level is not won here, but only when OnExplosionComplete is called.
void ZeppelinBossController::OnDeath() {
    director->Stop();
    deathCinematicDirector->Play();
}

void ZeppelinBossController::PlayParticle(Ref<ParticleSystem> particle, float delay) {
    StartRoutine(PlayAfter(particle, delay));
}

void ZeppelinBossController::OnExplosionComplete() { LevelManager::Instance()->OnAllGoalsCompleted(); }

// A lost level takes the same path as the player's death, after the flight has been stopped.
void ZeppelinBossController::OnLevelFailed() {
    director->Stop();
    LevelManager::Instance()->OnPlayerDied();
}

}  // namespace Enemy
