/*
 * Takes vehicles from the pool, places them at a spawn node and sets them going on the Route
 * component of that same node. Carriers also get their passengers here, before they are enabled.
 * When the pool yields no vehicle, each spawn method returns null and leaves the rest undone, so
 * callers must check the result.
 */
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/aircraft/plane_carrier_controller.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/spawning/spawn_manager.h"
#include "game/battle/units/vehicles/attack_truck_controller.h"
#include "game/battle/units/vehicles/tank_controller.h"
#include "game/battle/units/vehicles/truck_route_controller.h"
#include "game/battle/units/vehicles/water_carrier_command.h"
#include "game/battle/units/vehicles/water_carrier_controller.h"
#include "game/core/pools/object_pooler.h"

namespace Managers {
namespace {

constexpr float BoatSpeed = 10;

template <class Controller>
Ref<Controller> TakeVehicle(const std::string& spawnName, Vec3 position, Rotation rotation) {
    const Ref<SceneNode> vehicle = Utilities::ObjectPooler::Instance()->Spawn(spawnName, position, rotation);
    return vehicle ? vehicle->Get<Controller>() : nullptr;
}

template <class Controller>
Ref<Controller> TakeVehicle(const std::string& spawnName, Ref<SceneNode> spawnTransform) {
    return TakeVehicle<Controller>(spawnName, spawnTransform->Position(), spawnTransform->WorldRotation());
}

void SendOff(RouteBasedEnemyController& vehicle, Ref<SceneNode> spawnTransform) {
    vehicle.SetRoute(spawnTransform->Get<Route>());
    vehicle.PoolEnable();
}

// Seating comes before PoolEnable, because that call stops and adopts just the soldiers already on
// the carrier's list. A soldier who could not be spawned is skipped and leaves no gap, as the next
// one takes the next free stand point. More soldiers than stand points make AddSoldierFromPool
// throw.
void LoadAndSendOff(SoldierCarrier& carrier, Ref<SceneNode> spawnTransform,
                    const std::vector<SpawnManager::TroopTypes>& passengers) {
    carrier.SetRoute(spawnTransform->Get<Route>());
    for (const SpawnManager::TroopTypes type : passengers) {
        const SpawnManager::Soldier soldier = LevelManager::Instance()->SpawnEnemy(carrier.Node(), type);
        if (soldier) carrier.AddSoldierFromPool(soldier->Node());
    }
    carrier.PoolEnable();
}

}  // namespace

Ref<WaterCarrierController> SpawnManager::SpawnBoat(const std::string& spawnName, Ref<SceneNode> spawnTransform,
                                                    float arrivalDelay, const std::vector<TroopTypes>& soldierType) {
    const Ref<WaterCarrierCommand> landing = spawnTransform->Get<WaterCarrierCommand>();
    // With a landing command, the start is worked out from the delay and the boat's speed. Without
    // one, arrivalDelay has no effect and the boat starts at the node itself.
    const Vec3 start =
        landing ? landing->CalculateShipPointForDelay(arrivalDelay, BoatSpeed) : spawnTransform->Position();
    const auto boat = TakeVehicle<WaterCarrierController>(spawnName, start, Rotation::Identity);
    if (!boat) return {};
    // The boat is turned before loading, since soldiers are seated at the world positions of its
    // stand points, which turn with it.
    boat->Node()->LookAt((landing ? landing->NavEntrance() : spawnTransform)->Position());
    LoadAndSendOff(*boat, spawnTransform, soldierType);
    // The flag is cleared only once a boat has really been taken, so a failed spawn leaves the
    // health bar to the next boat.
    if (std::exchange(firstWaterCarrierStartWithHpBar, false)) boat->Get<Damageable>()->OpenHpBar();
    return boat;
}

Ref<TruckRouteController> SpawnManager::SpawnCarrierTruck(const std::string& spawnName, Ref<SceneNode> spawnTransform,
                                                          const std::vector<TroopTypes>& soldierType) {
    const auto truck = TakeVehicle<TruckRouteController>(spawnName, spawnTransform);
    if (truck) LoadAndSendOff(*truck, spawnTransform, soldierType);
    return truck;
}

Ref<TankController> SpawnManager::SpawnTank(const std::string& spawnName, Ref<SceneNode> spawnTransform) {
    const auto tank = TakeVehicle<TankController>(spawnName, spawnTransform);
    if (tank) SendOff(*tank, spawnTransform);
    return tank;
}

Ref<AttackTruckController> SpawnManager::SpawnAttackTruck(const std::string& spawnName, Ref<SceneNode> spawnTransform) {
    const auto truck = TakeVehicle<AttackTruckController>(spawnName, spawnTransform);
    // PrepareTruck sets the route, seats the riflemen and enables the truck itself, so SendOff is
    // not used here.
    if (truck) truck->PrepareTruck(spawnTransform->Get<Route>());
    return truck;
}

Ref<Enemy::Nav_AI::PlaneCarrierController> SpawnManager::SpawnPlaneCarrier(const std::string& spawnName,
                                                                           Ref<SceneNode> spawnTransform) {
    const auto plane = TakeVehicle<Enemy::Nav_AI::PlaneCarrierController>(spawnName, spawnTransform);
    if (!plane) return {};
    // Points the plane at the first node after its start. The start route must therefore have a
    // successor, or at throws.
    plane->Node()->LookAt(spawnTransform->Get<Route>()->NextRoutes().at(0)->Node()->Position());
    SendOff(*plane, spawnTransform);
    return plane;
}

}  // namespace Managers
