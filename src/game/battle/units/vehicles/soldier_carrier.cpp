/*
 * Holds what soldier-carrying vehicles share: seating, enabling, unloading and withdrawal.
 * Soldiers are seated first, then PoolEnable fixes them to the vehicle. Derived classes supply
 * Deploy and have WaitToOpen and LetSoldiersOff to build it from.
 */
#include "game/battle/units/vehicles/soldier_carrier.h"

#include "engine/animation/animator.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/battle/units/routes/route_rotation_module.h"

namespace {
constexpr float SettleSeconds = 0.4f;
}

DEFINE_TYPE(SoldierCarrier) {
    FIELD(soldierStandPoints);
    FIELD(deployDelay);
    FIELD(secondsBetweenSoldiers);
    FIELD(normalSpeed);
    OPERATION(EnableRrm);
}

void SoldierCarrier::OnCreate() {
    RouteBasedEnemyController::OnCreate();
    _anim = Get<Animator>();
}

void SoldierCarrier::OnPoolSpawn() {
    _rmm->ResetPause();
    EnableRrm();
}

void SoldierCarrier::EnableRrm() { _rrm->SetEnabled(true); }

void SoldierCarrier::ChangeSpeed(float speed) {
    if (_rmm) _rmm->MoveSpeed = speed;
}

void SoldierCarrier::AddSoldierFromPool(Ref<SceneNode> objectTransform) {
    // The number aboard is the next index: with two seated, the third soldier gets stand point 2.
    const Ref<SceneNode> standPoint = soldierStandPoints.at(_currentSoldiers.All().size());
    _currentSoldiers.Seat(this, objectTransform, standPoint->Position(), PassengerFacing());
}

void SoldierCarrier::PoolEnable() {
    RouteBasedEnemyController::PoolEnable();
    // Set after the base call, so normalSpeed has the last word.
    ChangeSpeed(normalSpeed);
    _currentSoldiers.StopSoldiers();
    _currentSoldiers.AdoptSoldiers(Node());
}

void SoldierCarrier::Withdraw() {
    // Goes through a copy, because each soldier who returns to his pool removes himself from the
    // list.
    for (const auto& soldier : std::vector(_currentSoldiers.All())) soldier->Get<Utilities::PoolObject>()->GoToPool();
    Get<Utilities::PoolObject>()->GoToPool();
}

Routine SoldierCarrier::WaitToOpen() const {
    co_await Seconds(SettleSeconds);
    co_await Seconds(deployDelay);
}

Routine SoldierCarrier::LetSoldiersOff(Vec3 navPoint) {
    // All are detached at once, so those still waiting their turn no longer move with the vehicle.
    _currentSoldiers.UnAdoptSoldiers();
    const std::vector<Ref<SceneNode>> queue = _currentSoldiers.All();
    for (const Ref<SceneNode>& soldier : queue) {
        co_await Seconds(secondsBetweenSoldiers);
        // A soldier may have gone back to his pool during the wait; he is then off the list and
        // must not be started.
        if (!_currentSoldiers.Holds(soldier)) continue;
        _currentSoldiers.Remove(soldier);
        StartSoldier(soldier, navPoint);
    }
}

void SoldierCarrier::StartSoldier(Ref<SceneNode> soldier, Vec3 navPoint) {
    using namespace Enemy::Nav_AI;
    const auto troop = soldier->Get<NavTroopController>();
    // A body was let go by the vehicle when he died.
    if (troop->IsDead()) return;
    troop->EnteringNavmesh(navPoint, RegionGroup::Default);
    soldier->Get<RouteMovementModule>()->StartMovement();
}
