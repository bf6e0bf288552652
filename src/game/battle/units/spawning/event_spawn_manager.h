#pragma once

#include "game/battle/units/infantry/troop_types.h"
#include "game/core/singleton.h"

/// Chooses and spawns the soldiers of an event battle.
class EventSpawnManager : public AutoCleanupSingleton<EventSpawnManager> {
    DECLARE_TYPE(EventSpawnManager, AutoCleanupSingleton<EventSpawnManager>);

public:
    Ref<Enemy::Nav_AI::NavTroopController> SpawnRandomEnemy(Ref<SceneNode> spawnTransform,
                                                            Ref<SceneNode> parentTransform = {});
};
