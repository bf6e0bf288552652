/*
 * Adds its node to the level manager's soldier spawn points when created, and checks its position
 * against the navigation mesh.
 */
#include "game/battle/units/allies/ally_spawn_point.h"

#include "game/battle/flow/level_manager.h"
#include "game/battle/units/routes/point_layout.h"

DEFINE_TYPE(AllySpawnPoint) {}

void AllySpawnPoint::OnCreate() { Managers::LevelManager::Instance()->AllySoldierSpawnPoints().push_back(Node()); }

bool AllySpawnPoint::OnNavMesh() const { return PointLayout::IsOnMesh(Node()->Position()); }
