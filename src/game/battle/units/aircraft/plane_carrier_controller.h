/*
 * Joins a route follower, a pooled object and a contact listener in one plane. A command on a
 * route node calls Deploy, and a plane shot down gets another route to follow instead of falling
 * freely. The drops and the death share _soldiersOnBoard: each jump lowers it, and a death charges
 * what is left to the goal.
 */
#pragma once

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/battle/units/routes/route_based_enemy_controller.h"
#include "game/core/pools/pool_object.h"

class ParticleSystem;

namespace Enemy::Nav_AI {

/// A transport plane: it drops paratroopers along its route, and when shot down takes those aboard with it.
class PlaneCarrierController : public RouteBasedEnemyController, public IPoolable, public ContactListener {
    DECLARE_TYPE(PlaneCarrierController, RouteBasedEnemyController);

public:
    void PoolEnable() override;
    void ChangeSpeed(float speed);
    // Returns without waiting; the jumps follow over time.
    void Deploy() { StartRoutine(DropSoldiers()); }
    void EnableRrm();

    void OnPoolSpawn() override;
    void OnGoToPool() override;

private:
    static constexpr Vec3 NoseDownRotation{30, 0, 0};

    void OnCreate() override;
    void OnFrame() override;
    void OnContact(Ref<Collider> other) override;
    void ObeyNode(Route& node) override;

    Routine DropSoldiers();
    void SpawnParatrooper();
    void AddParachuteToSoldier(Ref<SceneNode> soldierTransform, Vec3 landingPoint);

    void OnDeath();
    void RegisterDeath();
    void CrashToGround();
    void LockPlaneControls();
    void AddSpeedByMomentum();
    void DestroyPlane();

    // Below this height the plane explodes even if it touched nothing.
    float GroundAltitude = 0;
    Template explosionTemplate;
    Ref<ParticleSystem> blackSmoke;
    /// The speed that it gains each half second of a crash.
    float crashingMomentum = 0;
    Template soldierTemplate;
    Ref<SceneNode> soldierSpawnPos;
    int32_t soldierCount = 0;
    float secondsBetweenSoldiers = 0;
    float normalSpeed = 0;
    Template parachuteTemplate;
    Vec3 parachuteOffset;
    float verticalSpeed = 0;
    float unfreezeSoldierDelay = 0;
    float parachuteDisableDelay = 0;

    // Refilled from soldierCount at each spawn.
    int32_t _soldiersOnBoard = 0;
    bool Collided = false;
    // Set by the first report of a death, so a plane shot down and then wrecked counts once.
    bool DeathCounted = false;
    Tween _noseDown;
};

}  // namespace Enemy::Nav_AI
