/*
 * Paces a chase in which trucks pursue the player's truck. Pursuers join a shared list through
 * AddAttackTruck, and their order in it decides how far back each is held when a timer adjusts the
 * speeds. Meanwhile each frame turns the road still ahead into progress on the bar, for which the
 * full length is measured once, shortly after the start. CheckWin brakes the pursuers and triggers
 * the goal if the player is alive.
 */
#include "game/battle/units/vehicles/truck_chase_manager.h"

#include "engine/base/random.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/flow/goals/truck_objective_bar.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/player/rides/player_truck_controller.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/battle/units/spawning/spawn_manager.h"
#include "game/battle/units/vehicles/attack_truck_controller.h"

namespace ExtraManagers {

namespace {
constexpr float MeasureDelay = 0.1f;
constexpr float FirstAdjustmentDelay = 2;
constexpr float HardBraking = 3;
/// Ends the measuring of a road that loops without reaching the goal.
constexpr int32_t MostLegs = 1000;
}  // namespace

DEFINE_TYPE(TruckChaseManager) {
    FIELD(truckUiBar);
    FIELD(levelEndPosition).Required();
    FIELD(attackVehicleTemplates);
    FIELD(maxTruckCount);
    FIELD(noChangeAreaDifference);
    FIELD(normalMaxTruckSpeed);
    FIELD(noChangeAreaRadius);
    FIELD(speedChangeByDistance);
    FIELD(playerTruck).Required();
    FIELD(_attackTrucks).RunTime();
    OPERATION(CheckTruckSummon);
    OPERATION(CheckWin);
    OPERATION(StopPlayerTruck);
}

void TruckChaseManager::OnStart() {
    // Until this has run, levelLenght is 0 and OnFrame leaves the bar alone, which also keeps it
    // from dividing by zero.
    CallAfter(MeasureDelay, [this] { levelLenght = DistanceLeft(); });
    CallEvery(FirstAdjustmentDelay, 1, &TruckChaseManager::AdjustTrucksSpeeds);
}

void TruckChaseManager::OnFrame() {
    // With 400 of 1000 units left, the bar stands at 0.6. The clamp covers a truck that is farther
    // from the goal than at the measuring.
    if (truckUiBar && levelLenght > 0) truckUiBar->UpdateToValue(Clamp01(1 - DistanceLeft() / levelLenght));
}

// Adds up the legs from node to node, then the straight stretch to the goal from wherever the walk
// ended: at the goal's own node, at a dead end or at the leg limit. For nodes 10 and 30 units
// ahead and a goal at 60, that is 10 + 20 + 30.
float TruckChaseManager::DistanceLeft() const {
    Vec3 from = playerTruck->Position();
    float distance = 0;
    Ref<Route> next = playerTruck->Get<Player::PlayerTruckController>()->currentRoute;
    for (int32_t legs = 0; next && next->Node() != levelEndPosition && legs < MostLegs; ++legs) {
        // The exchange yields the old point and moves `from` on to this node, ready for the next
        // leg.
        distance += Distance(std::exchange(from, next->Node()->Position()), next->Node()->Position());
        // At a fork the first branch is the one measured.
        next = next->NextRoutes().empty() ? Ref<Route>() : next->NextRoutes().front();
    }
    return distance + Distance(from, levelEndPosition->Position());
}

void TruckChaseManager::AddAttackTruck(Ref<AttackTruckController> atc) {
    // A truck listed twice would fill two places under maxTruckCount and push the trucks behind it
    // farther back.
    if (std::ranges::count(_attackTrucks, atc) == 0) _attackTrucks.push_back(atc);
}

void TruckChaseManager::CheckTruckSummon(Ref<SceneNode> route) {
    // Counts the trucks in the list; the spawn below does not add one by itself.
    if (Count(_attackTrucks) >= maxTruckCount) return;
    Managers::SpawnManager::Instance()->SpawnAttackTruck(Random::Pick(attackVehicleTemplates).Name(), route);
}

void TruckChaseManager::AdjustTrucksSpeeds() {
    float radius = noChangeAreaRadius;
    for (const auto& truck : _attackTrucks) {
        const float distance = Distance(playerTruck->Position(), truck->Node()->Position());
        // At a normal speed of 15, a radius of 20 and a divisor of 2, a truck 30 units away gets
        // 15 + 10 / 2 = 20, and one 10 units away gets 10. The divisor must not be 0.
        truck->ChangeSpeed(normalMaxTruckSpeed + (distance - radius) / speedChangeByDistance);
        radius += noChangeAreaDifference;
    }
}

void TruckChaseManager::CheckWin() {
    // Comes before the death check, so the pursuers brake even when the player has lost.
    StopAllAttackTrucks();
    if (Player::PlayerManagerSingleton::Instance()->PlayerIsDead()) return;
    if (truckUiBar) truckUiBar->frozen = true;
    GoalSystem::GoalManager::Instance()->TriggerGoal(GoalSystem::GoalNames::TruckPointReached);
}

void TruckChaseManager::StopAllAttackTrucks() {
    for (const auto& truck : _attackTrucks) {
        truck->StartSlowDown(HardBraking);
        truck->StopSoldierTruckRoutines();
    }
}

void TruckChaseManager::StopPlayerTruck() { playerTruck->Get<Player::PlayerTruckController>()->SuddenStop(); }

Ref<SceneNode> TruckChaseManager::GetClosestTruckToPoint(Vec3 point) const {
    std::vector<Ref<SceneNode>> nodes;
    for (const auto& truck : _attackTrucks) nodes.push_back(truck->Node());
    return ShootingTrackerSingleton::GetClosestTransform(nodes, point);
}

}  // namespace ExtraManagers
