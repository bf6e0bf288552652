#pragma once

#include "game/core/pools/pool_object.h"
#include "game/core/pools/pool_profile.h"
#include "game/core/singleton.h"

namespace Utilities {

/// Hands out ready-made copies of the templates in the scene's pool profile.
class ObjectPooler : public AutoCleanupSingleton<ObjectPooler> {
    DECLARE_TYPE(ObjectPooler, AutoCleanupSingleton<ObjectPooler>);

public:
    /// The pose is local to `parentTransform` when there is one. An unknown name logs an error and gives nothing.
    Ref<SceneNode> Spawn(std::string_view poolName, Vec3 position, Rotation rotation = Rotation::Identity,
                         Ref<SceneNode> parentTransform = {});
    Ref<SceneNode> Spawn(const Template& original, Vec3 position, Rotation rotation = Rotation::Identity,
                         Ref<SceneNode> parentTransform = {});
    /// The pools of the scene's profile, then this component's own.
    std::vector<Pool> PoolsForScene(std::string_view sceneName) const;

private:
    void OnCreate() override;
    void Fill(Pool& pool);
    static Ref<SceneNode> AddCopy(Pool& pool, int32_t number);
    static Ref<SceneNode> TakeFreeCopy(Pool& pool);

    std::vector<Pool> extraPools;
    /// By template name; where two pools share one, the first holds.
    std::map<std::string, Pool, std::less<>> allPools;
};

}  // namespace Utilities
