/*
 * A weighted draw picks the template, and SpawnManager::TakeSoldier fetches a soldier of it from
 * the pool.
 */
#include "game/battle/units/spawning/event_spawn_manager.h"

#include "game/battle/units/spawning/weighted_draw.h"

using Managers::SpawnManager;

DEFINE_TYPE(EventSpawnManager) {
    FIELD(possibleSoldiers);
    FIELD(soldierChanceRatios);
    FIELD(NumberOfSoldierSpawned).RunTime();
}

Template EventSpawnManager::ChooseSoldier() const { return DrawByWeight(possibleSoldiers, soldierChanceRatios); }

SpawnManager::Soldier EventSpawnManager::SpawnRandomEnemy(Ref<SceneNode> spawnTransform,
                                                          Ref<SceneNode> parentTransform) {
    // TakeSoldier answers an empty template with an empty Ref, so a draw without weights spawns
    // nothing and leaves the count alone.
    const SpawnManager::Soldier soldier =
        SpawnManager::TakeSoldier(ChooseSoldier(), spawnTransform->Position(), parentTransform);
    if (soldier) ++NumberOfSoldierSpawned;
    return soldier;
}
