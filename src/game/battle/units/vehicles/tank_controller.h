/*
 * Declares a pooled enemy that checks its route on each frame and leaves its timed work, such as
 * reloading and aiming, to coroutines. The public methods are the orders that route commands and
 * other callers may give it.
 */
#pragma once

#include "game/battle/units/routes/route_based_enemy_controller.h"
#include "game/core/pools/pool_object.h"

class AudioSource;
class AxisLimitedRotationModule;
class SoundClip;

/// A tank on its route: at an attack node it stops and shells the allies, and then the player.
class TankController : public RouteBasedEnemyController, public IPoolable {
    DECLARE_TYPE(TankController, RouteBasedEnemyController);

public:
    void StopMovement() override;
    void StartMovement() override;
    void ChangeSpeed(float speed);
    // Takes a fixed point, so the turret does not follow a target that moves during the turn.
    void TurnTurret(Vec3 point, float time);
    void TurnTurret(Ref<SceneNode> target);
    // Fires at once, without asking whether the gun is loaded or the turret has turned; the attack
    // coroutines see to both beforehand.
    void FireCannon(Vec3 point, bool targetIsPlayer);
    void ReachedAttackPosition();
    void ReachedFakeAttackPosition();
    void BlowUp();

    void OnPoolSpawn() override;
    void OnGoToPool() override {}

private:
    void OnCreate() override;
    void OnFrame() override { CheckRoute(); }
    void ObeyNode(Route& node) override;
    bool IsBarred(RouteRestrictions& restrictions) override;

    void RunEngine(bool running);
    void EnableMovers(bool enable);
    Routine MotorShake();
    Routine TankAttack();
    Routine TankFakeAttack();
    Routine Reload();
    // Covers the turn and a margin after it: 2 s and 0.5 s make 2.5 s.
    Wait WhileAiming() const { return Seconds(turretTurnTime + extraDelayBeforeShot); }

    Ref<AxisLimitedRotationModule> tankTurret;
    Ref<AxisLimitedRotationModule> tankCannon;
    Template blownTank;
    Template explosionFx;
    Ref<AudioSource> tankCannonFire;
    std::shared_ptr<SoundClip> tankExplosion;
    float normalSpeed = 0;
    float turretTurnTime = 0;
    float reloadTime = 0;
    float extraDelayBeforeShot = 0;
    float fireImpulseForce = 0;
    // Raised at the end of FireCannon, when the rocket is already launched.
    Binding<> Fired;
    bool _reloaded = false;
    bool isShaking = true;
};
