#pragma once

#include "game/core/singleton.h"
#include "game/economy/shop/collectable_type.h"

/// Sends icons flying from a reward to its counter in the top bar.
class MoveCollectableCurrenyManager : public AutoCleanupSingleton<MoveCollectableCurrenyManager> {
    DECLARE_TYPE(MoveCollectableCurrenyManager, AutoCleanupSingleton<MoveCollectableCurrenyManager>);

public:
    void SpawnCollectableCurreny(CollectableType /*type*/, Vec3 /*startPoint*/, int32_t /*collectableCount*/) {}
};
