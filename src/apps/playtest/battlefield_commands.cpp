#include "apps/playtest/playtest.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "game/battle/units/allies/ally_spawn_point.h"
#include "game/battle/units/regions/nav_ally_region.h"
#include "game/battle/units/regions/nav_region.h"
#include "game/battle/units/spawning/enemy_spawn_point.h"

namespace {

template <class SpawnPoint, class Region>
void ExpectWay(const SpawnPoint& start, const Region& region) {
    if (!start.OnNavMesh()) Playtest::Fail(start.Node()->Path() + " is off the navigation mesh");
    for (const auto& area : region.Areas()) {
        if (area->pointVectors.empty()) Playtest::Fail(area->Node()->Path() + " has no point on the navigation mesh");
        for (const Vec3 offset : area->pointVectors) {
            const NavigationPath way =
                Navigation::FindPath(start.Node()->Position(), area->Node()->Position() + offset);
            if (way.status == NavigationPath::Status::Complete) continue;
            Playtest::Fail(fmt::format("no way leads from {} to {}", start.Node()->Path(), area->Node()->Path()));
        }
    }
}

}  // namespace

PLAY_COMMAND("expect battlefield") {
    // Every way is planned in this one frame, far beyond what a battle lets its soldiers plan in one; a failure ends
    // the play, so the battle's budget is given back only after a success.
    const int32_t budget = Navigation::PathfindingIterationsPerFrame();
    Navigation::SetPathfindingIterationsPerFrame(std::numeric_limits<int32_t>::max());
    for (const auto& start : Scenes::FindAll<EnemySpawnPoint>()) {
        for (const auto& region : Scenes::FindAll<Enemy::Nav_AI::NavRegion>()) {
            if (region->IsIn(start->RegionGroup())) ExpectWay(*start, *region);
        }
    }
    for (const auto& start : Scenes::FindAll<AllySpawnPoint>()) {
        for (const auto& region : Scenes::FindAll<NavAllyRegion>()) ExpectWay(*start, *region);
    }
    Navigation::SetPathfindingIterationsPerFrame(budget);
}
