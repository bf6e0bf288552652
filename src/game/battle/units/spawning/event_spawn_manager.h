#pragma once

#include "game/battle/units/spawning/spawn_manager.h"

/// Draws the soldiers of an event level by weight.
class EventSpawnManager : public AutoCleanupSingleton<EventSpawnManager> {
    DECLARE_TYPE(EventSpawnManager, AutoCleanupSingleton<EventSpawnManager>);

public:
    Managers::SpawnManager::Soldier SpawnRandomEnemy(Ref<SceneNode> spawnTransform,
                                                     Ref<SceneNode> parentTransform = {});
    /// Empty when there are no weights.
    Template ChooseSoldier() const;

    std::vector<Template> possibleSoldiers;
    std::vector<int32_t> soldierChanceRatios;
    int32_t NumberOfSoldierSpawned = 0;
};
