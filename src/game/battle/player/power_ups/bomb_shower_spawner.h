#pragma once

#include "game/core/singleton.h"

/// Counts down, then drops mortar shells over random enemies.
class BombShowerSpawner : public Singleton<BombShowerSpawner> {
    DECLARE_TYPE(BombShowerSpawner, Singleton<BombShowerSpawner>);

public:
    void DropBombShower();

private:
    void OnStart() override;
    Routine CountDown();
    Routine Bombard();
    Routine DropOnEmptySpot(Vec3 from);
    void DropShell(Vec3 position, float groundHeight, bool dealsDamage);
    Vec3 RandomOffset() const;

    Ref<SceneNode> centerTransform;
    Template _templateToSpawn;
    int32_t _totalBombCount = 3;
    float _raycastCooldown = 0.1f;
    float _areaRadius = 6;
    float _waitTime = 1;
    Ref<SceneNode> _lastKilledEnemy;
    int32_t _droppedBombCount = 0;
    bool _bombardActive = false;
};
