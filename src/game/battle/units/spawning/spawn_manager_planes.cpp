/*
 * Sends out planes in groups: each request starts a routine that takes planes one by one from the
 * pool, with waits in between. Formations fly a route, and successive requests take the routes in
 * turn; chase planes start behind and above the player. The sky limit is checked once per request,
 * before the routine starts, so a group under way is not cut short by it.
 */
#include "engine/physics/rigid_body.h"
#include "game/battle/units/aircraft/autopilot.h"
#include "game/battle/units/aircraft/flight_route.h"
#include "game/battle/units/aircraft/plane_manager.h"
#include "game/battle/units/aircraft/waypoint_progress_tracker.h"
#include "game/battle/units/spawning/spawn_manager.h"
#include "game/core/pools/object_pooler.h"

namespace Managers {

using Side = WaypointProgressTracker::FormationSide;

namespace {
constexpr float FormationPause = 1.1f;
constexpr float ChasePause = 1.2f;
constexpr float ChaseHeight = 125;
}  // namespace

DEFINE_TYPE(AirRouteSpawn) {
    FIELD(spawnPoint).Required();
    FIELD(route).Required();
}

bool SpawnManager::IsSkyFull() { return PlaneManager::Instance()->MaxEnemyPlanesReached(); }

void SpawnManager::SpawnPlane(const std::string& spawnName, const std::vector<AirRouteSpawn>& routeSpawns,
                              int32_t count) {
    if (IsSkyFull()) return;
    // Calls with lists of different lengths share this index, so it is brought into range before
    // use. With three routes it runs 0, 1, 2, and then 3 wraps to 0. The list must not be empty,
    // or at throws.
    if (_nextRouteIndex >= Count(routeSpawns)) _nextRouteIndex = 0;
    StartRoutine(SpawnFormation(spawnName, routeSpawns.at(static_cast<size_t>(_nextRouteIndex++)), count));
}

// Name and route are taken by value because the routine runs on after SpawnPlane has returned.
Routine SpawnManager::SpawnFormation(std::string spawnName, AirRouteSpawn routeSpawn, int32_t count) {
    const Ref<SceneNode> start = routeSpawn.spawnPoint;
    for (FormationSpawner formation; count > 0; --count) {
        const auto side = static_cast<Side>(formation.GetFormationSide());
        const float offset = side == Side::Left    ? -(leftFormationMargin + rightFormationMargin)
                             : side == Side::Right ? rightFormationMargin
                                                   : 0;
        const Ref<SceneNode> plane = Utilities::ObjectPooler::Instance()->Spawn(
            spawnName, start->Position() + start->Right() * offset, start->WorldRotation());
        if (!plane) co_return;
        const Ref<WaypointProgressTracker> tracker = plane->Get<WaypointProgressTracker>();
        tracker->SideMargin = offset;
        tracker->circuit = routeSpawn.route;
        tracker->Formation = side;
        co_await Seconds(side == Side::Left ? 0 : FormationPause);
    }
}

void SpawnManager::SpawnChasePlane(const std::string& spawnName, Ref<SceneNode> playerTransform, int32_t count) {
    if (IsSkyFull()) return;
    const int32_t frequency = PlaneManager::Instance()->CurrentExtraPlaneSpawnFrequency();
    const int32_t group = _totalChasePlaneGroupSpawn++;
    // With a frequency of 3, groups 0, 3 and 6 get the extra planes. With 0 only group 0 does, and
    // the modulo by zero is avoided.
    if ((frequency == 0 ? group : group % frequency) == 0) count += PlaneManager::Instance()->CurrentExtraPlaneSpawn();
    StartRoutine(SpawnChaseGroup(spawnName, playerTransform, count));
}

Routine SpawnManager::SpawnChaseGroup(std::string spawnName, Ref<SceneNode> playerTransform, int32_t count) {
    for (; count > 0; --count) {
        // Read anew for each plane, so later ones start behind where the player is by then.
        const Vec3 behind = playerTransform->Position() - playerTransform->Forward() * chaseFighterSpawnDistance;
        const Ref<SceneNode> plane = Utilities::ObjectPooler::Instance()->Spawn(
            spawnName, behind + playerTransform->Up() * ChaseHeight, playerTransform->WorldRotation());
        if (!plane) co_return;
        plane->LookAt(playerTransform->Position());
        // Must follow LookAt, since the velocity takes its direction from the new heading.
        plane->Get<RigidBody>()->velocity = plane->Forward() * ChaseFighterInitialSpeed;
        plane->Get<Autopilot>()->target = playerTransform;
        co_await Seconds(ChasePause);
    }
}

}  // namespace Managers
