#pragma once

#include "engine/data/curve.h"
#include "game/core/pools/pool_object.h"

/// Shrinks pooled debris along a curve and then returns it to its pool, in each of its lives.
class ScaleWithTime : public Component, public IPoolable {
    DECLARE_TYPE(ScaleWithTime, Component);

public:
    void OnGoToPool() override;
    void OnPoolSpawn() override;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void ScheduleReturn();

    Vec2 timeRange{1, 1};
    Curve shrinkCurve;
    /// Known once it has started.
    std::optional<Vec3> originalScale;
    float counter = 0;
    float time = 0;
};
