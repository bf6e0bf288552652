#pragma once

#include "game/core/pools/pool_object.h"

class Damageable;
class Route;
class RouteMovementModule;
class RouteRotationModule;
class TroopAnimationModule;

/// Makes its route node a shooting position for one route ally.
class AlliedRestriction : public Component {
    DECLARE_TYPE(AlliedRestriction, Component);

public:
    bool isFull = false;
};

/// An allied soldier whom the scene places: he walks a route to a shooting position, and fires there only for show.
class AlliedController : public Component, public IPoolable {
    DECLARE_TYPE(AlliedController, Component);

public:
    enum class AlliedStates { Crouched, Shooting };

    void StartMoving();
    void StopMoving();
    void SetRoute(Ref<Route> route);
    /// The first free shooting position, else any plain route; empty when there is neither.
    static Ref<Route> DecideRoute(const std::vector<Ref<Route>>& routes);
    void StartShooting();
    void StopShooting() { _shootingRoutine.Stop(); }
    void InstantDie();
    /// He dies as soon as he is out of cover.
    void WillDie();

    /// Shoots whatever stands straight ahead.
    void SearchEnemy();
    void Shoot(Ref<Damageable> target);
    void DummyShoot();
    void LookAround();
    void CoolDownShootTimer();
    bool CanShoot() const { return currentCoolDownShoot == 0; }
    void CheckReload();

    void OnGoToPool() override;
    void OnPoolSpawn() override { isInShootingPosition = false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void UpdateTargets();
    void PassNode();
    void ArrivedShootingPosition();
    void MarkPosition(bool full);
    Routine ShootingRoutine();
    void Reload();
    void ReloadComplete() { _shotsTakenAfterLastReload = 0; }
    void Die();
    void SendAllyToPool();

    bool isInShootingPosition = false;
    Ref<Route> currentRoute;
    float moveSpeed = 0;
    int32_t shotsBeforeReload = 0;
    float coolDownShootMax = 3;
    float damageValue = 50;
    float range = 20;
    float lookRotateInterval = 0.3f;

    Ref<TroopAnimationModule> _tam;
    Ref<RouteMovementModule> _rmm;
    Ref<RouteRotationModule> _rrm;
    Vec3 _targetPos;
    bool _isWalking = false;
    AlliedStates _alliedState = AlliedStates::Crouched;
    RoutineHandle _shootingRoutine;
    int32_t _shotsTakenAfterLastReload = 0;
    bool _willDie = false;
    float _lookDirection = 1;
    float currentLookRotate = 0;
    float currentCoolDownShoot = 0;
};
