/*
 * Sends a pooled copy back to its holder, at once or after a delay, and tells the node's IPoolable
 * components of each return and spawn. PoolSpawn schedules the return itself when poolAfterDelay
 * is set.
 */
#include "game/core/pools/pool_object.h"

namespace Utilities {

DEFINE_TYPE(PoolObject) {
    FIELD(poolAfterDelay);
    FIELD(delay);
    OVERLOAD(GoToPool);
    OVERLOAD(GoToPool, float);
    OPERATION(ManuelPoolAfterDelay);
}

void PoolObject::GoToPool() {
    Node()->SetParent(parent, KeepPose::World);
    Node()->SetActive(false);
    for (const Ref<IPoolable>& poolable : Node()->GetAll<IPoolable>()) poolable->OnGoToPool();
}

void PoolObject::GoToPool(float seconds) {
    CallAfter(
        seconds, [this] { GoToPool(); }, "GoToPool");
}

void PoolObject::ManuelPoolAfterDelay(float seconds) {
    CancelAllCalls();
    GoToPool(seconds);
}

void PoolObject::PoolSpawn() {
    for (const Ref<IPoolable>& poolable : Node()->GetAll<IPoolable>()) poolable->OnPoolSpawn();
    if (poolAfterDelay) GoToPool(delay);
}

}  // namespace Utilities
