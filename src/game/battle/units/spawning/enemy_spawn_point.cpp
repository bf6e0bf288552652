/*
 * Spawn points enlist their nodes with the level manager on creation, and SendIn later brings a
 * soldier on to the mesh at a node.
 */
#include "game/battle/units/spawning/enemy_spawn_point.h"

#include "game/battle/flow/level_manager.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/routes/point_layout.h"

DEFINE_TYPE(EnemySpawnPoint) {
    FIELD(_regionGroup);
    FIELD(spawnPositionGroup);
}

void EnemySpawnPoint::OnCreate() { Managers::LevelManager::Instance()->EnemySoldierSpawnPoints().push_back(Node()); }

bool EnemySpawnPoint::OnNavMesh() const { return PointLayout::IsOnMesh(Node()->Position()); }

// A null soldier is ignored, so a failed spawn can be passed straight in. The point must not be
// null, but it may lack this component.
void EnemySpawnPoint::SendIn(Ref<Enemy::Nav_AI::NavTroopController> soldier, Ref<SceneNode> point) {
    if (!soldier) return;
    const Ref<EnemySpawnPoint> spawnPoint = point->Get<EnemySpawnPoint>();
    soldier->EnteringNavmesh(point->Position(),
                             spawnPoint ? spawnPoint->_regionGroup : Enemy::Nav_AI::RegionGroup::Default);
}
