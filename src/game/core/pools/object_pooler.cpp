/*
 * Builds the scene's pools up front and serves Spawn from them. Creation merges the profile's
 * pools with extraPools by template name, gives each a holder node and fills it with inactive
 * copies. Spawn takes the first inactive copy of the named pool and adds one when none is free, so
 * a pool's list grows but does not shrink. PoolObject::GoToPool makes a copy free again by
 * deactivating it.
 */
#include "game/core/pools/object_pooler.h"

namespace Utilities {

DEFINE_TYPE(ObjectPooler) { FIELD(extraPools); }

std::vector<Pool> ObjectPooler::PoolsForScene(std::string_view sceneName) const {
    std::vector<Pool> pools = PoolProfile::OfScene(sceneName)->Pools();
    pools.insert(pools.end(), extraPools.begin(), extraPools.end());
    return pools;
}

void ObjectPooler::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    if (IsCopy()) return;

    // Every pool has its holder before any is filled, since a copy may spawn from another pool as it is created.
    std::vector<Pool*> inOrder;
    for (const Pool& source : PoolsForScene(Scenes::ActiveName())) {
        // A name already present is left alone, so a profile's pool and its quantity win over an
        // extra pool of the same name.
        const auto [entry, isNew] = allPools.try_emplace(source.original.Name(), source);
        if (!isNew) continue;
        entry->second.startingParent = SceneNode::Create(entry->first);
        entry->second.startingParent->SetParent(Node(), KeepPose::World);
        // Map entries keep their addresses while others are inserted, so these pointers stay
        // valid.
        inOrder.push_back(&entry->second);
    }
    for (Pool* pool : inOrder) Fill(*pool);
}

void ObjectPooler::Fill(Pool& pool) {
    for (int32_t number = 0; number < pool.startingQuantity; ++number) AddCopy(pool, number)->SetActive(false);
}

Ref<SceneNode> ObjectPooler::AddCopy(Pool& pool, int32_t number) {
    const Ref<SceneNode> copy = Instantiate(pool.original, Vec3::Zero, Rotation::Identity, pool.startingParent);
    copy->Get<PoolObject>()->parent = pool.startingParent;
    copy->SetName(fmt::format("{} {}", pool.original.Name(), number));
    pool.pooledObjects.push_back(copy);
    return copy;
}

Ref<SceneNode> ObjectPooler::TakeFreeCopy(Pool& pool) {
    for (const Ref<SceneNode>& copy : pool.pooledObjects) {
        // A copy that was spawned under another node may have been destroyed with it.
        if (copy && !copy->IsActiveSelf() && !copy->IsBeingDestroyed()) return copy;
    }
    // The number only goes into the node's name: with copies 0 to 9 all active under the holder,
    // the next is number 11.
    return AddCopy(pool, pool.startingParent->ChildCount() + 1);
}

Ref<SceneNode> ObjectPooler::Spawn(std::string_view poolName, Vec3 position, Rotation rotation,
                                   Ref<SceneNode> parentTransform) {
    const auto pool = allPools.find(poolName);
    if (pool == allPools.end()) {
        Log::Error("There's no pool named \"{}\"! Check the spelling or add a new pool with that name.", poolName);
        return {};
    }
    const Ref<SceneNode> copy = TakeFreeCopy(pool->second);
    copy->SetActive(true);
    copy->SetLocalPosition(position);
    copy->SetLocalRotation(rotation);
    // Keeping the local pose makes the position and rotation just set count relative to the new
    // parent.
    if (parentTransform) copy->SetParent(parentTransform, KeepPose::Local);
    // Comes last because OnPoolSpawn promises its implementers an active, placed copy.
    copy->Get<PoolObject>()->PoolSpawn();
    return copy;
}

Ref<SceneNode> ObjectPooler::Spawn(const Template& original, Vec3 position, Rotation rotation,
                                   Ref<SceneNode> parentTransform) {
    return Spawn(original.Name(), position, rotation, parentTransform);
}

}  // namespace Utilities
