#pragma once

#include "engine/scene/component.h"

/// What a component on a pooled copy's own node implements to reset or stop when the copy is reused.
class IPoolable {
public:
    /// The copy is already inactive.
    virtual void OnGoToPool() = 0;
    /// The copy is already active and placed.
    virtual void OnPoolSpawn() = 0;

protected:
    virtual ~IPoolable() = default;
};

namespace Utilities {

/// Returns a pooled copy to its pool; every pooled template carries one.
class PoolObject : public Component {
    DECLARE_TYPE(PoolObject, Component);

public:
    virtual void GoToPool();
    /// Leaves earlier delayed returns pending, even across a respawn.
    virtual void GoToPool(float seconds);
    /// Replaces every pending return with this one.
    void ManuelPoolAfterDelay(float seconds);
    virtual void PoolSpawn();

    bool poolAfterDelay = false;
    float delay = 0;
    /// The holder to return to.
    Ref<SceneNode> parent;
};

}  // namespace Utilities
