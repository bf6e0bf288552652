#pragma once

#include "engine/data/asset.h"
#include "engine/scene/node_template.h"

namespace Utilities {

/// The copies of one template, whose name is the pool's.
struct Pool {
    DECLARE_RECORD(Pool);

    Template original;
    int32_t startingQuantity = 10;
    std::vector<Ref<SceneNode>> pooledObjects;
    /// The holder under which free copies wait.
    Ref<SceneNode> startingParent;
};

/// Pools that belong together, such as those of the infantry.
class PoolPack : public Asset {
    DECLARE_TYPE(PoolPack, Asset);

public:
    std::vector<Pool> pools;
};

/// The packs that one scene needs.
class PoolProfile : public Asset {
    DECLARE_TYPE(PoolProfile, Asset);

public:
    /// The profile named after the scene, or else the fallback.
    static std::shared_ptr<PoolProfile> OfScene(std::string_view sceneName);
    std::vector<Pool> Pools() const;

    std::vector<std::shared_ptr<PoolPack>> poolPacks;
};

}  // namespace Utilities
