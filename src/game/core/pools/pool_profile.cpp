/*
 * Finds the asset that lists a scene's pools and flattens its packs into one list. A scene without
 * a profile of its own gets the fallback, and a missing fallback throws, so OfScene does not
 * return null.
 */
#include "game/core/pools/pool_profile.h"

#include "engine/base/log.h"

namespace Utilities {

DEFINE_TYPE(Pool) {
    FIELD(original).Named("template").Required().Main();
    FIELD(startingQuantity);
}

DEFINE_TYPE(PoolPack) {
    type.Folder("ScriptObjects/Pools/PoolPacks");
    FIELD(pools);
}

DEFINE_TYPE(PoolProfile) {
    type.Folder("ScriptObjects/Pools/PoolProfiles");
    FIELD(poolPacks);
}

std::shared_ptr<PoolProfile> PoolProfile::OfScene(std::string_view sceneName) {
    if (auto own = Assets::Load<PoolProfile>("ScriptObjects/Pools/PoolProfiles/" + std::string(sceneName))) return own;
    Log::Info("Scene doesnt have a PoolProfile Using FallbackPoolProfile");
    auto fallback = Assets::Load<PoolProfile>("ScriptObjects/Pools/PoolProfiles/FallbackPoolProfile");
    if (!fallback) throw std::runtime_error("the content has no FallbackPoolProfile");
    return fallback;
}

std::vector<Pool> PoolProfile::Pools() const {
    std::vector<Pool> pools;
    for (const std::shared_ptr<PoolPack>& pack : poolPacks) {
        // Pack order is kept, and it decides which pool wins when ObjectPooler meets a template
        // name twice.
        pools.insert(pools.end(), pack->pools.begin(), pack->pools.end());
    }
    return pools;
}

}  // namespace Utilities
