/*
 * Adds cannon salvoes to Plane's attack. Each attack starts two timers, each at its own pace, one
 * for tracers and sound and one for hits; each ends when its count is reached or the target is
 * gone.
 */
#include "game/battle/units/aircraft/strafing_plane.h"

#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_system.h"
#include "game/battle/units/aircraft/flight_model.h"
#include "game/core/pools/object_pooler.h"

namespace Enemy::Aircraft {

namespace {
constexpr float TracerInterval = 0.2f;
constexpr float HitInterval = 1;
constexpr float NearLevelDegrees = 30;
}  // namespace

DEFINE_TYPE(StrafingPlane) {
    FIELD(visualAttackCount);
    FIELD(realAttackCount);
    FIELD(cannonAudioSource).Required();
    FIELD(cannonSound);
    FIELD(leftCannon).Required();
    FIELD(rightCannon).Required();
}

void StrafingPlane::Attack() {
    Plane::Attack();
    FireSalvo();
}

void StrafingPlane::FireSalvo() {
    CallEvery(0, TracerInterval, &StrafingPlane::DoVisualAttack);
    CallEvery(0, HitInterval, &StrafingPlane::DoRealAttack);
}

void StrafingPlane::DoVisualAttack() {
    const Ref<SceneNode> target = SalvoTarget();
    // With a count of 10, tracers leave from 0 to 1.8 seconds, and the call at 2 seconds cancels
    // the timer.
    if (!target || _visualAttackCounter >= visualAttackCount) return CancelCall(&StrafingPlane::DoVisualAttack);
    const Rotation aim = Rotation::Look(target->Position() - Node()->Position());
    for (const auto& cannon : {leftCannon, rightCannon}) {
        Utilities::ObjectPooler::Instance()->Spawn("EnemyTurretBullet", cannon->Position(), aim);
    }
    cannonAudioSource->PlayOneShot(cannonSound);
    ++_visualAttackCounter;
}

void StrafingPlane::DoRealAttack() {
    if (!SalvoTarget() || _realAttackCounter >= realAttackCount) return CancelCall(&StrafingPlane::DoRealAttack);
    HitTarget();
    ++_realAttackCounter;
}

// A salvo must end within attackCooldown, for one still running here would start its count afresh.
void StrafingPlane::ResetCooldown() {
    Plane::ResetCooldown();
    _visualAttackCounter = _realAttackCounter = 0;
}

void StrafingPlane::CrashToGround() {
    Plane::CrashToGround();
    blackSmoke->Play();
}

void StrafingPlane::Throttle(float factor) {
    // The angle covers bank and pitch alike; beyond it the power stays as it is.
    if (Angle(Node()->Up(), Vec3::Up) > NearLevelDegrees) return;
    // Works from enginePowerVariation.x, so repeated calls do not add up: 40 with a factor of 1.5
    // gives 60 each time.
    planeController->maxEnginePower = enginePowerVariation.x * factor;
}

}  // namespace Enemy::Aircraft
