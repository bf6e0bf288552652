/*
 * Drives a truck of riflemen through a chase along route nodes. PrepareTruck sets the route, fills
 * random seats and enables the truck, which then joins TruckChaseManager. Each new node gives a
 * target shifted sideways by the truck's own lane offset, and a node's AttackTruckCommand may make
 * it tumble. The count of living riflemen links fight and route: exits open to the truck only when
 * it reaches zero. Both tumbling and exploding end in LeaveChase.
 */
#include "game/battle/units/vehicles/attack_truck_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/props/prop_spawner.h"
#include "game/battle/units/routes/axis_limited_rotation_module.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/routes/route_force_movement_module.h"
#include "game/battle/units/vehicles/truck_chase_manager.h"

using Enemy::Nav_AI::NavTroopController;
using ExtraManagers::TruckChaseManager;

namespace {
constexpr float LaneWidth = 3;
constexpr float BodyTurnSeconds = 3;
constexpr float ExplosionDamage = 1000;
constexpr float TumbleSpeedDivisor = 1.5f;
constexpr float WreckSpeedDivisor = 3;
constexpr std::array Tumbles{"TruckFall", "WheelRoll", "truckRoll"};
}  // namespace

DEFINE_TYPE(AttackTruckController) {
    FIELD(randomSoldierCountRange);
    FIELD(soldierPositions);
    FIELD(hitCollider).Required();
}

void AttackTruckController::OnCreate() {
    // Gives -3 to 6 metres; a draw of 0.5 means 1.5 metres to the right. It is drawn here and not
    // in PrepareTruck, so a truck prepared again keeps its lane.
    _routeOffset = LaneWidth * Random::Range(-1.0f, 2.0f);
    ForceDrivenVehicle::OnCreate();
}

void AttackTruckController::OnFrame() {
    KeepUpright();
    ForceDrivenVehicle::OnFrame();
}

void AttackTruckController::PrepareTruck(Ref<Route> route) {
    SetRoute(route);
    // A copy, so that taken seats can be struck off while soldierPositions stays whole for the
    // next use.
    std::vector<Ref<SceneNode>> freeSeats = soldierPositions;
    // A range of 2 to 5 gives 2, 3 or 4 riflemen. There must be at least as many seats as the
    // highest draw, since each rifleman uses one up.
    _soldierCount = Random::Range(randomSoldierCountRange.x, randomSoldierCountRange.y);
    for (int32_t i = 0; i < _soldierCount; ++i) {
        const Ref<SceneNode> seat = Random::Pick(freeSeats);
        std::erase(freeSeats, seat);
        const auto rifleman =
            Managers::LevelManager::Instance()->SpawnEnemy(Node(), Enemy::Nav_AI::TroopTypes::Rifleman);
        AddSoldierFromPool(rifleman->Node(), seat);
    }
    PoolEnable();
}

void AttackTruckController::AddSoldierFromPool(Ref<SceneNode> objectTransform, Ref<SceneNode> spawnPos) {
    _riflemen.Seat(this, objectTransform, spawnPos->Position(), Node()->Forward());
    // Seat already makes the dead fall off; this second subscription keeps the count that
    // DecideRoute relies on.
    objectTransform->Get<EnemyHpController>()->EnemyDied.Subscribe(this, &AttackTruckController::SoldierDied);
}

// Needs the riflemen seated beforehand, since stopping, adopting and starting their routines all
// go through the list as it stands now.
void AttackTruckController::PoolEnable() {
    ForceDrivenVehicle::PoolEnable();
    _riflemen.StopSoldiers();
    _riflemen.AdoptSoldiers(Node());
    CallAfter(Passengers::CrouchDelay, [this] { _riflemen.CrouchSoldiers(); });
    for (const auto& rifleman : _riflemen.All()) rifleman->Get<NavTroopController>()->StartAttackTruckRoutine();
    TruckChaseManager::Instance()->AddAttackTruck(this);
}

void AttackTruckController::StopSoldierTruckRoutines() {
    for (const auto& rifleman : _riflemen.All()) rifleman->Get<NavTroopController>()->StopAllRoutines();
}

void AttackTruckController::SetRoute(Ref<Route> route) {
    ForceDrivenVehicle::SetRoute(route);
    // Without a previous node there is no heading to shift across, so the target stays as the base
    // call left it.
    if (!_oldRoute || !route) return;
    const Vec3 node = route->Node()->Position();
    const Vec3 heading = (node - _oldRoute->Node()->Position()).WithY(0).Normalized();
    // Up crossed with the heading points right. Going from (0, 0, 0) to (0, 0, 10) with an offset
    // of 1.5, the target is (1.5, 0, 10).
    targetPos = node + Cross(Vec3::Up, heading) * _routeOffset;
}

void AttackTruckController::UpdateTargets() {
    if (currentRoute) {
        _alrm->TurnTowardsWithTime(targetPos, BodyTurnSeconds);
        _rfmm->target = targetPos;
    }
    SteerWheels();
}

void AttackTruckController::ObeyNode(Route& node) {
    ForceDrivenVehicle::ObeyNode(node);
    if (const auto command = node.Get<AttackTruckCommand>()) command->ApplyCommand(Node());
}

// While riflemen live, exits are passed over, and the result is null if there is nothing else.
// Once they are dead, the first exit in the list wins; without one the truck goes on along a
// random route.
Ref<Route> AttackTruckController::DecideRoute(const std::vector<Ref<Route>>& routes) {
    std::vector<Ref<Route>> onward;
    for (const Ref<Route>& route : routes) {
        if (!AttackTruckCommand::IsExitRoute(route)) {
            onward.push_back(route);
        } else if (_soldierCount <= 0) {
            return route;
        }
    }
    return onward.empty() ? Ref<Route>() : Random::Pick(onward);
}

void AttackTruckController::LeaveChase(float speedDivisor) {
    TruckChaseManager::Instance()->RemoveAttackTruck(this);
    // Divides rather than sets the speed, so direction is kept: at 15 metres a second, a divisor
    // of 1.5 leaves 10.
    _rb->velocity /= speedDivisor;
    StartSlowDown(2);
}

void AttackTruckController::Exiting() {
    hitCollider->Get<Damageable>()->CloseHpBar();
    Get<Animator>()->SetTrigger(Random::Pick(Tumbles));
    LeaveChase(TumbleSpeedDivisor);
}

void AttackTruckController::Explode() {
    Node()->SetParent({});
    // Riflemen who die of this fall off and lower the count through SoldierDied.
    _riflemen.Hurt(ExplosionDamage, DamageSource::None);
    LeaveChase(WreckSpeedDivisor);
    Get<PropSpawner>()->Trigger();
}

DEFINE_TYPE(AttackTruckCommand) {
    FIELD(oneTimeTrigger);
    FIELD(exitPoint);
    FIELD(playAnim);
}

bool AttackTruckCommand::IsExitRoute(Ref<Route> route) {
    const auto command = route->Get<AttackTruckCommand>();
    return command && command->exitPoint;
}

void AttackTruckCommand::ApplyCommand(Ref<SceneNode> commanded) {
    const auto truck = commanded->Get<AttackTruckController>();
    // Leaves before the trigger is touched, so other vehicles cannot use it up.
    if (!truck) return;
    if (playAnim) truck->Exiting();
    // The event is raised for the first truck only, whereas the tumble above applies to every
    // truck that passes.
    if (!std::exchange(_isTriggered, true)) oneTimeTrigger.Raise();
}
