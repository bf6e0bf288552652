#pragma once

#include "game/core/singleton.h"

/// Counts down, then drops mortar shells over random enemies.
class BombShowerSpawner : public Singleton<BombShowerSpawner> {
    DECLARE_TYPE(BombShowerSpawner, Singleton<BombShowerSpawner>);

public:
    void DropBombShower();
    bool IsBombarding() const { return _bombardActive; }

private:
    Routine CountDown();
    Routine Bombard();
    /// With no enemy left, a harmless shell lands where nobody stands.
    Routine DropOnEmptySpot(Vec3 spot);

    Ref<SceneNode> centerTransform;
    Ref<SceneNode> _lastKilledEnemy;
    bool _bombardActive = false;
};
