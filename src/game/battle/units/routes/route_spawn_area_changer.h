#pragma once

#include "game/battle/units/routes/route_trigger.h"

/// Runs one section of an escort: it lets a number of soldiers come from its own points, and can hold the vehicle
/// until they are dead.
class RouteSpawnAreaChanger : public ARouteTrigger {
    DECLARE_TYPE(RouteSpawnAreaChanger, ARouteTrigger);

public:
    void OnRouteTrigger(Ref<RouteBasedEnemyController> rbec) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void CheckSpawning();

    bool pauseLevelManagerSpawningOnStart = false;
    bool stopHereUntilEnemiesKilled = false;
    int32_t numberOfEnemiesToSpawn = 0;
    std::vector<Ref<SceneNode>> spawnPoints;
    bool _spawningCompleted = false;
    bool _isTriggered = false;
    Ref<RouteBasedEnemyController> _rbec;
    int32_t _enemiesAlreadySpawned = 0;
    int32_t _startGoalValue = 0;
    int32_t _targetGoalValue = 0;
};
