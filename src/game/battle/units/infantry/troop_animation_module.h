#pragma once

#include "engine/scene/component.h"
#include "game/core/pools/pool_object.h"

class Animator;
class Collider;
class RouteMovementModule;
enum class DamageType;

/// Drives a soldier's animator, muzzle flash, harmless bullets and flame.
class TroopAnimationModule : public Component, public IPoolable {
    DECLARE_TYPE(TroopAnimationModule, Component);

public:
    /// The values of the animator's "movementState".
    enum MovementState : int32_t { Standing, Crouched, Prone };

    void SetMovementState(int32_t movementState);
    void SetMovementSpeedMultiplier(float multiplier);
    void SetWalking(bool walking);
    void AimUp(bool up);
    void IsOnAir(bool state, float swayMultiplier);

    void Grenade() { Trigger("grenade"); }
    void Reload() { Trigger("reload"); }
    void ForceIdle() { Trigger("forceIdle"); }
    void GoImmune() { Trigger("goImmune"); }
    void ExitImmune() { Trigger("exitImmune"); }
    void CarryRun() { Trigger("carryRun"); }
    void OpenParachute() { Trigger("openParachute"); }
    void DoCombatRoll() { Trigger("roll"); }
    void Snipe() { Trigger("snipe"); }
    void TakeDamageBody() { Trigger("takeDamage"); }
    void TakeDamageHead() { Trigger("takeDamageHead"); }
    void Die(DamageType type);
    void CancelTriggers();

    void Shoot(bool fireBullet, Ref<SceneNode> fireTarget = {}, float verticalOffset = 0);
    void ShootToDir(Vec3 shootDir);
    void Flash();
    /// Without a target the bullet leaves by the back of the muzzle flash.
    void SpawnTroopBullet(Ref<SceneNode> fireTarget, bool addSpread, float verticalOffset);
    void SpawnTroopBullet(Vec3 dir) { LaunchBullet(dir, true); }

    void FlameStart(float distance);
    /// A zero `lookAt` leaves the flame pointing where it does.
    void FlameUpdateSize(float distance, Vec3 lookAt = {});
    void FlameModeWild() { ShapeFlame(false); }
    void FlameModeNormal() { ShapeFlame(true); }
    void FlameEnd();

    void OnGoToPool() override;
    void OnPoolSpawn() override {}

private:
    void OnCreate() override;
    void Trigger(std::string_view name);
    /// He is hit where he is seen: his colliders go down and up with him.
    void PoseColliders(int32_t movementState);
    void TurnOffMuzzleFlash();
    void LaunchBullet(Vec3 direction, bool addSpread);
    void ShapeFlame(bool shaped);
    void SetFlameReach(float distance);

    float proneEntranceDelay = 0;
    Ref<SceneNode> muzzleFlash;
    Ref<SceneNode> flameFX;
    Template troopBullet;
    float flameLifetimeToDistanceScale = 0;
    float flameSpeedToDistanceScale = 0;
    float flashDuration = 0;
    Ref<Animator> animator;
    int32_t _movementState = Standing;
    Ref<RouteMovementModule> _rmm;
    std::vector<std::pair<Ref<Collider>, float>> _colliders;
};
