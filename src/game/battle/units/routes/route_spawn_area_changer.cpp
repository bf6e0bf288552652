/*
 * When a vehicle arrives, the trigger swaps the soldier spawn points, resumes the wave and notes
 * the spawn and goal counts as baselines. Each frame then checks whether enough soldiers have
 * come, which pauses the wave and fixes the goal value to reach, and after that whether the value
 * has fallen that far. At that point a held vehicle is released and the component switches itself
 * off, so the release happens once.
 */
#include "game/battle/units/routes/route_spawn_area_changer.h"

#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/routes/route_based_enemy_controller.h"
#include "game/battle/units/spawning/spawn_manager.h"

using Managers::LevelManager;
using Managers::SpawnManager;

namespace {
int32_t SoldiersLeft() {
    return ToInt(GoalSystem::GoalManager::Instance()->GetGoalValue(GoalSystem::GoalNames::SoldierKilled));
}
}  // namespace

DEFINE_TYPE(RouteSpawnAreaChanger) {
    FIELD(pauseLevelManagerSpawningOnStart);
    FIELD(stopHereUntilEnemiesKilled);
    FIELD(numberOfEnemiesToSpawn);
    FIELD(spawnPoints);
}

void RouteSpawnAreaChanger::OnStart() {
    if (pauseLevelManagerSpawningOnStart) LevelManager::Instance()->PauseAssultWave();
}

void RouteSpawnAreaChanger::OnRouteTrigger(Ref<RouteBasedEnemyController> rbec) {
    _rbec = rbec;
    _isTriggered = true;
    LevelManager::Instance()->ChangeSoldierSpawnPoints(spawnPoints);
    LevelManager::Instance()->ContinueAssultWave();
    _startGoalValue = SoldiersLeft();
    _enemiesAlreadySpawned = SpawnManager::Instance()->NumberOfSoldierSpawned;
    if (stopHereUntilEnemiesKilled) rbec->StopMovement();
}

void RouteSpawnAreaChanger::OnFrame() {
    if (!_isTriggered) return;
    if (!_spawningCompleted) CheckSpawning();
    const int32_t left = SoldiersLeft();
    // Until spawning is complete the target is 0, so a positive count returns here.
    if (left > _targetGoalValue || left == 0) return;
    if (stopHereUntilEnemiesKilled) _rbec->StartMovement();
    SetEnabled(false);
}

void RouteSpawnAreaChanger::CheckSpawning() {
    const int32_t spawnedHere = SpawnManager::Instance()->NumberOfSoldierSpawned - _enemiesAlreadySpawned;
    if (spawnedHere < numberOfEnemiesToSpawn) return;
    LevelManager::Instance()->PauseAssultWave();
    _spawningCompleted = true;
    // With 50 left on arrival and 12 spawned for a quota of 10, the target is 38: those beyond the
    // quota count too.
    _targetGoalValue = _startGoalValue - spawnedHere;
}
