/*
 * Soldiers are drawn by weight or asked for by kind, looked up as a template in the stage's
 * profile, and taken from the object pool. SpawnRandomEnemy goes through SpawnEnemy, which does
 * the counting, while TakeSoldier does the pool work and leaves counting to its callers.
 * Paratroopers take another path, through the parachute area of the node they are given.
 */
#include "game/battle/units/spawning/spawn_manager.h"

#include "game/battle/units/aircraft/plane_carrier_controller.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/regions/parachute_area.h"
#include "game/battle/units/spawning/spawn_manager_setting_profile.h"
#include "game/battle/units/spawning/weighted_draw.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/settings/in_game_resources.h"

namespace Managers {

DEFINE_TYPE(SpawnManager) {
    FIELD(possibleSoldierTypes);
    FIELD(soldierChanceRatios);
    FIELD(firstWaterCarrierStartWithHpBar);
    FIELD(leftFormationMargin);
    FIELD(rightFormationMargin);
    FIELD(chaseFighterSpawnDistance);
    FIELD(ChaseFighterInitialSpeed);
    FIELD(NumberOfSoldierSpawned).RunTime();
    OPERATION(SpawnPlaneCarrier);
    OPERATION(SpawnParatrooper);
}

// An empty template, or a pool that yields nothing, gives an empty Ref, so callers must test the
// result before using it.
SpawnManager::Soldier SpawnManager::TakeSoldier(const Template& soldierTemplate, Vec3 position,
                                                Ref<SceneNode> parentTransform) {
    if (!soldierTemplate) return {};
    const Ref<SceneNode> soldier = Utilities::ObjectPooler::Instance()->Spawn(soldierTemplate, position);
    if (!soldier) return {};
    // Keeping the world pose leaves the soldier at the position he was spawned at, whatever the
    // parent's own place.
    if (parentTransform) soldier->SetParent(parentTransform, KeepPose::World);
    return soldier->Get<Enemy::Nav_AI::NavTroopController>();
}

SpawnManager::TroopTypes SpawnManager::ChooseSoldierType() const {
    return DrawByWeight(possibleSoldierTypes, soldierChanceRatios, TroopTypes::Rifleman);
}

bool SpawnManager::MayChoose(TroopTypes type) const {
    const size_t index = std::ranges::find(possibleSoldierTypes, type) - possibleSoldierTypes.begin();
    // A type that is not listed gives an index equal to the list's size and fails the first test,
    // which also guards the read of a shorter weight list. With the default kinds and weights 3
    // and 0, Rifleman passes, Sniper fails on his zero, and Grenadier fails for want of a weight.
    return index < std::min(possibleSoldierTypes.size(), soldierChanceRatios.size()) && soldierChanceRatios[index] > 0;
}

SpawnManager::Soldier SpawnManager::SpawnRandomEnemy(Ref<SceneNode> spawnTransform, Ref<SceneNode> parentTransform) {
    return SpawnEnemy(spawnTransform, ChooseSoldierType(), parentTransform);
}

SpawnManager::Soldier SpawnManager::SpawnEnemy(Ref<SceneNode> spawnTransform, TroopTypes troopType,
                                               Ref<SceneNode> parentTransform) {
    const auto profile = InGameResources::Instance()->spawnManagerStageSettings;
    // Missing settings throw, unlike an empty pool, which only gives an empty Ref.
    if (!profile) throw std::runtime_error("InGameResources has no spawnManagerStageSettings");
    const Soldier soldier =
        TakeSoldier(profile->GetLeveledEnemyTemplateByType(troopType), spawnTransform->Position(), parentTransform);
    if (soldier) ++NumberOfSoldierSpawned;
    return soldier;
}

void SpawnManager::SpawnParatrooper(const std::string& spawnName, Ref<SceneNode> spawnTransform) {
    // Counted on sending, since no result comes back to test. The node must carry a ParachuteArea.
    ++NumberOfSoldierSpawned;
    spawnTransform->Get<Enemy::Nav_AI::ParachuteArea>()->SpawnParatroop(spawnName);
}

}  // namespace Managers
