#pragma once

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/battle/units/damage_kinds.h"
#include "game/core/pools/pool_object.h"

class Autopilot;
class EnemyHpController;
class FlightModel;
class MinimapMarker;
class ParticleSystem;
class SoundClip;
class WaypointProgressTracker;

namespace Enemy::Aircraft {

/// The base of the fighting planes: it attacks as it passes over the player, and burns and dives when shot down.
class Plane : public Component, public IPoolable, public ContactListener {
    DECLARE_TYPE(Plane, Component);

public:
    void OnPoolSpawn() override;
    void OnGoToPool() override;

protected:
    Plane() = default;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnContact(Ref<Collider> other) override;

    /// Runs each frame, and attacks when the target is within reach.
    void CheckPlayerTarget();
    /// By default, whether it is inside the square around the player.
    virtual bool IsTargetInReach() const;
    virtual void Attack();
    virtual void ResetCooldown() { IsOnAttackCooldown = false; }
    virtual void RandomEnginePower();
    void OnDeath(DamageSource source);
    /// Counts the kill, once in a flight.
    virtual void RegisterDeath(DamageSource source);
    /// The statistic that counts the player's kills of this kind of plane.
    virtual std::string_view KillCounter() const { return "CurrentPlayerKillsPlaneCount"; }
    virtual void CrashToGround();

    /// What a plane that its scene placed needs of a spawn: its death is watched and its engine varied.
    void StartFlight();
    void Launch(float speed);
    void HideMarks();
    /// Whether the point is no farther than `distance`, and within `degrees` of the nose.
    bool IsAhead(Vec3 point, float degrees, float distance) const;

    Vec2 enginePowerVariation;
    Ref<FlightModel> planeController;
    /// Half the side of the square around the player; for a plane with another target, the distance.
    float attackableAreaRadius = 6;
    Ref<ParticleSystem> blackSmoke;
    Ref<EnemyHpController> _hpController;
    bool DeathCounted = false;

private:
    void LockPlaneControls();
    void SpawnFlakClouds();
    void DestroyPlane();
    void Unregister();
    void EnableControls(bool enable);

    bool waypointSystemEnabled = true;
    Ref<WaypointProgressTracker> waypointTracker;
    Ref<Autopilot> aiModule;
    Ref<SceneNode> squarePlaneIndicator;
    float damage = 0;
    float attackCooldown = 10;
    Template aerialExplosionTemplate;
    Template groundExplosionTemplate;
    Ref<ParticleSystem> engineFireL;
    Ref<ParticleSystem> engineFireR;
    Ref<MinimapMarker> MMarker;
    std::shared_ptr<SoundClip> explosionSound;
    Template flakExplosion;
    Vec3 NoseDownRotation{30, 0, 0};

    Ref<RigidBody> _rigidbody;
    /// Where the player was when the plane was spawned.
    Vec3 _playerPosition;
    float _groundAltitude = 0;
    bool IsOnAttackCooldown = false;
    bool Collided = false;
    /// -1 while it spins down, else 0.
    float _fallRotationDirection = 0;
    Tween _noseDown;
};

}  // namespace Enemy::Aircraft
