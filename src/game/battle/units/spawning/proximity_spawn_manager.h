#pragma once

#include "game/core/singleton.h"

namespace ExtraManagers {

/// Keeps dropping soldiers, who count towards no goal, at the points near a moving centre.
class ProximitySpawnManager : public AutoCleanupSingleton<ProximitySpawnManager> {
    DECLARE_TYPE(ProximitySpawnManager, AutoCleanupSingleton<ProximitySpawnManager>);

public:
    void StartSpawning() { StartRoutine(SpawnUntilCombatEnds()); }
    void StopSpawning() { StopAllRoutines(); }
    std::vector<Ref<SceneNode>> CloseSpawnPoints() const;

    std::vector<Ref<SceneNode>> SpawnPoints;

private:
    void OnStart() override { StartSpawning(); }
    Routine SpawnUntilCombatEnds();
    void SpawnAt(Ref<SceneNode> point) const;

    Ref<SceneNode> proximityCenter;
    Template soldierTemplate;
    float spawnRange = 0;
    Vec2 spawnIntervalRange;
};

}  // namespace ExtraManagers

/// A point that the proximity spawner may use.
class ProximitySpawnPoint : public Component {
    DECLARE_TYPE(ProximitySpawnPoint, Component);
    void OnStart() override { ExtraManagers::ProximitySpawnManager::Instance()->SpawnPoints.push_back(Node()); }
};
