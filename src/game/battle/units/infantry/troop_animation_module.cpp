/*
 * Turns a soldier's actions into animator parameters and triggers, and makes the effects that go
 * with them. A change of pose also moves his colliders and, when he lies down or gets up, pauses
 * his route. Shots light the muzzle flash and may launch a pooled bullet from it, while the flame
 * is one particle system that is started, resized and stopped. Going back to the pool ends the
 * flame and clears waiting triggers, so that neither reaches his next life.
 */
#include "game/battle/units/infantry/troop_animation_module.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "game/battle/units/damage_kinds.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/core/pools/object_pooler.h"

namespace {
constexpr float walkAnimationSpeedMultiplier = 0.3f;
/// Standing, crouched and prone, as shares of his full height.
constexpr std::array PoseHeights{1.0f, 0.74f, 0.24f};
// CancelTriggers clears just these names, so a trigger that is fired but not listed here could
// stay set after the soldier is pooled.
constexpr std::array Triggers{"grenade",    "reload",         "forceIdle", "goImmune", "exitImmune",
                              "carryRun",   "openParachute",  "roll",      "shoot",    "snipe",
                              "takeDamage", "takeDamageHead", "die1",      "die2",     "dieHeadshot"};
}  // namespace

DEFINE_TYPE(TroopAnimationModule) {
    // The soldiers' brains use their modules while they are created.
    type.CreationOrder(-10);
    FIELD(proneEntranceDelay);
    FIELD(muzzleFlash);
    FIELD(flameFX);
    FIELD(troopBullet);
    FIELD(flameLifetimeToDistanceScale);
    FIELD(flameSpeedToDistanceScale);
    FIELD(flashDuration);
    FIELD(animator);
}

// Each collider's centre height is stored once, in the pose the soldier is created in.
// PoseColliders scales from that stored height and not from the current one, so repeated changes
// of pose don't add up.
void TroopAnimationModule::OnCreate() {
    if (!animator) animator = Get<Animator>();
    _rmm = Get<RouteMovementModule>();
    for (const Ref<Collider>& collider : Node()->GetAll<Collider>())
        _colliders.emplace_back(collider, collider->center.y);
}

void TroopAnimationModule::OnGoToPool() {
    FlameEnd();
    CancelTriggers();
}

void TroopAnimationModule::SetMovementState(int32_t movementState) {
    // Needs the old state, so _movementState is overwritten only after the comparisons. Standing
    // to crouched doesn't pause the route; crouched to prone and prone to standing both do.
    const bool getsDownOrUp = movementState != _movementState && (movementState == Prone || _movementState == Prone);
    if (getsDownOrUp && _rmm) _rmm->PauseMovement(proneEntranceDelay);
    if (movementState != _movementState) PoseColliders(movementState);
    _movementState = movementState;
    animator->SetInt("movementState", movementState);
}

void TroopAnimationModule::PoseColliders(int32_t movementState) {
    for (const auto& [collider, standingHeight] : _colliders) {
        // A centre at 0.9 when standing goes to 0.666 crouched and 0.216 prone. The state must be
        // 0, 1 or 2, as at() throws for anything else.
        collider->center.y = standingHeight * PoseHeights.at(static_cast<size_t>(movementState));
        collider->Reshape();
    }
}

void TroopAnimationModule::SetMovementSpeedMultiplier(float multiplier) {
    // Set in every frame, and too long a name to make without allocating.
    static const std::string parameter = "moveSpeedMultiplier";
    // A multiplier of 2 reaches the animator as 0.6.
    animator->SetFloat(parameter, walkAnimationSpeedMultiplier * multiplier);
}

void TroopAnimationModule::SetWalking(bool walking) { animator->SetBool("walking", walking); }

void TroopAnimationModule::AimUp(bool up) { animator->SetBool("aimUp", up); }

void TroopAnimationModule::IsOnAir(bool state, float swayMultiplier) {
    animator->SetBool("isOnAir", state);
    animator->SetFloat("onAirSwayMultiplier", swayMultiplier);
}

void TroopAnimationModule::Trigger(std::string_view name) { animator->SetTrigger(std::string(name)); }

void TroopAnimationModule::CancelTriggers() {
    for (const char* trigger : Triggers) animator->ResetTrigger(trigger);
}

void TroopAnimationModule::Die(DamageType type) {
    const bool first = Random::Range(1, 3) == 1;
    Trigger(type == DamageType::HeadShot ? "dieHeadshot" : first ? "die1" : "die2");
}

void TroopAnimationModule::Shoot(bool fireBullet, Ref<SceneNode> fireTarget, float verticalOffset) {
    Trigger("shoot");
    Flash();
    if (fireBullet) SpawnTroopBullet(fireTarget, true, verticalOffset);
}

void TroopAnimationModule::ShootToDir(Vec3 shootDir) {
    // Plays the animation and the flash without a bullet, so that the one fired along shootDir is
    // the only one.
    Shoot(false);
    SpawnTroopBullet(shootDir);
}

void TroopAnimationModule::Flash() {
    if (!muzzleFlash) return;
    muzzleFlash->SetActive(true);
    CallAfter(flashDuration, &TroopAnimationModule::TurnOffMuzzleFlash);
}

// Needs no null check, as Flash schedules it only when there is a muzzle flash.
void TroopAnimationModule::TurnOffMuzzleFlash() { muzzleFlash->SetActive(false); }

void TroopAnimationModule::SpawnTroopBullet(Ref<SceneNode> fireTarget, bool addSpread, float verticalOffset) {
    if (!muzzleFlash) return;
    // The direction runs from the muzzle to the raised target: with the muzzle at height 1.5, the
    // target at 0 and an offset of 1, the bullet drops by 0.5 on its way there.
    LaunchBullet(fireTarget ? fireTarget->Position() + Vec3::Up * verticalOffset - muzzleFlash->Position()
                            : -muzzleFlash->Forward(),
                 addSpread);
}

void TroopAnimationModule::LaunchBullet(Vec3 direction, bool addSpread) {
    if (!muzzleFlash || !troopBullet) return;
    // The spread goes into the yaw alone, with pitch and roll left at 0.
    const float spread = addSpread ? static_cast<float>(-Random::Range(1, 4)) : 0;
    Utilities::ObjectPooler::Instance()->Spawn(troopBullet, muzzleFlash->Position(),
                                               Rotation::Look(direction) * Rotation::Euler(0, spread, 0));
}

void TroopAnimationModule::SetFlameReach(float distance) {
    // With a scale of 0.2, a distance of 10 gives particles a lifetime of 0.2 * 10 * 0.25 = 0.5.
    flameFX->Get<ParticleSystem>()->startLifetime = flameLifetimeToDistanceScale * distance * 0.25f;
}

void TroopAnimationModule::FlameStart(float distance) {
    SetFlameReach(distance);
    flameFX->Get<ParticleSystem>()->SetEmitting(true);
}

// Reach is set through both lifetime and speed: a speed scale of 15 at distance 10 gives a start
// speed of 15. FlameStart sets the lifetime alone.
void TroopAnimationModule::FlameUpdateSize(float distance, Vec3 lookAt) {
    if (lookAt == Vec3::Zero) {
        FlameModeNormal();
    } else {
        flameFX->LookAt(lookAt);
        FlameModeWild();
    }
    SetFlameReach(distance);
    flameFX->Get<ParticleSystem>()->startSpeed = flameSpeedToDistanceScale * distance / 10;
}

void TroopAnimationModule::ShapeFlame(bool shaped) {
    const Ref<ParticleSystem> flame = flameFX->Get<ParticleSystem>();
    flame->velocityOverLifetime = flame->limitVelocity = shaped;
}

void TroopAnimationModule::FlameEnd() {
    // OnGoToPool comes through here for soldiers without a flame too; the other flame methods need
    // flameFX to be set.
    if (!flameFX) return;
    flameFX->Get<ParticleSystem>()->SetEmitting(false);
    // Turned on the player, it would stay askew for the soldier's next target and next life.
    flameFX->SetLocalRotation(Rotation::Identity);
}
