#pragma once

#include "game/core/singleton.h"
#include "game/economy/shop/collectable_type.h"

/// Sends icons flying from a reward to its counter in the top bar.
class MoveCollectableCurrenyManager : public AutoCleanupSingleton<MoveCollectableCurrenyManager> {
    DECLARE_TYPE(MoveCollectableCurrenyManager, AutoCleanupSingleton<MoveCollectableCurrenyManager>);

public:
    static int32_t IconCount(CollectableType type, int32_t amount);
    /// `startPoint` is a pixel. A scene without counters shows nothing.
    void SpawnCollectableCurreny(CollectableType type, Vec3 startPoint, int32_t collectableCount);

private:
    Ref<SceneNode> coinPoint, gemPoint, energyPoint;
    Vec2 coinSize, gemSize, energySize;
    Template moveCollectableCurreny;
};
