/*
 * One routine picks a random point within range of the centre, drops a soldier there and waits a
 * random interval before the next try. Points enlist themselves in SpawnPoints, and distances are
 * measured afresh at each try, so the choice follows the centre as it moves.
 */
#include "game/battle/units/spawning/proximity_spawn_manager.h"

#include "engine/base/random.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/spawning/enemy_spawn_point.h"
#include "game/battle/units/spawning/spawn_manager.h"

DEFINE_TYPE(ProximitySpawnPoint) {}

namespace ExtraManagers {

DEFINE_TYPE(ProximitySpawnManager) {
    FIELD(proximityCenter).Required();
    FIELD(soldierTemplate).Required();
    FIELD(spawnRange);
    FIELD(spawnIntervalRange);
    OPERATION(StartSpawning);
    OPERATION(StopSpawning);
}

std::vector<Ref<SceneNode>> ProximitySpawnManager::CloseSpawnPoints() const {
    std::vector<Ref<SceneNode>> close;
    for (const Ref<SceneNode>& point : SpawnPoints) {
        // A point exactly at spawnRange is out, and the default range of 0 lets none in.
        if (Distance(point->Position(), proximityCenter->Position()) < spawnRange) close.push_back(point);
    }
    return close;
}

Routine ProximitySpawnManager::SpawnUntilCombatEnds() {
    do {
        // With no point close enough the turn passes without a soldier, but the wait still runs.
        if (const auto close = CloseSpawnPoints(); !close.empty()) SpawnAt(Random::Pick(close));
        co_await Seconds(Random::Range(spawnIntervalRange.x, spawnIntervalRange.y));
    } while (!Managers::LevelManager::Instance()->IsCombatEnded());
}

void ProximitySpawnManager::SpawnAt(Ref<SceneNode> point) const {
    const auto soldier = Managers::SpawnManager::TakeSoldier(soldierTemplate, point->Position());
    if (!soldier) return;
    soldier->Get<EnemyHpController>()->countTowardsGoal = false;
    EnemySpawnPoint::SendIn(soldier, point);
}

}  // namespace ExtraManagers
