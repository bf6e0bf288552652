#pragma once

#include "engine/scene/component.h"
#include "game/battle/units/infantry/troop_types.h"

/// A place where the soldiers of a wave appear.
class EnemySpawnPoint : public Component {
    DECLARE_TYPE(EnemySpawnPoint, Component);

public:
    enum class SpawnPositionGroup { Default, LeftFar, RightFar, LeftClose, RightClose };

    Enemy::Nav_AI::RegionGroup RegionGroup() const { return _regionGroup; }
    const std::vector<SpawnPositionGroup>& SpawnPointGroups() const { return spawnPositionGroup; }
    bool OnNavMesh() const;

    /// Sends a new soldier on to the mesh at any node, in its region group if it is a spawn point.
    static void SendIn(Ref<Enemy::Nav_AI::NavTroopController> soldier, Ref<SceneNode> point);

private:
    void OnCreate() override;

    Enemy::Nav_AI::RegionGroup _regionGroup = Enemy::Nav_AI::RegionGroup::Default;
    std::vector<SpawnPositionGroup> spawnPositionGroup{SpawnPositionGroup::Default};
};
