#pragma once

#include "engine/data/vec2_int.h"
#include "game/battle/units/infantry/troop_types.h"
#include "game/core/cooldown.h"
#include "game/core/singleton.h"

namespace ExtraManagers {

/// Places a random number of snipers, one after another, at fixed posts.
class SniperManager : public AutoCleanupSingleton<SniperManager> {
    DECLARE_TYPE(SniperManager, AutoCleanupSingleton<SniperManager>);

public:
    /// A post; it is free again a little after its sniper has died.
    struct SpawnPosition {
        DECLARE_RECORD(SpawnPosition);

        void SoldierDied();

        Ref<SceneNode> position;
        bool isFull = false;
        Utilities::Cooldown cooldown{5};
    };

    void SpawnSniper();
    void StopSpawning() { sniperSpawnRoutine.Stop(); }

private:
    void OnStart() override;
    void OnFrame() override;
    Routine SpawnUntilCombatEnds();
    /// Marks a free post full; null when there is none.
    SpawnPosition* RandomSpawnPosition();
    void PrepareSniper(Enemy::Nav_AI::NavTroopController& ntc, SpawnPosition& pos);

    /// The children of its node, unless content names others.
    std::vector<SpawnPosition> sniperSpawnPoints;
    Vec2Int sniperCount;
    float startDelay = 0;
    Vec2 randomSpawnDelayRange;
    int32_t snipersToSpawn = 0;
    RoutineHandle sniperSpawnRoutine;
    int32_t snipersSpawned = 0;
};

}  // namespace ExtraManagers
