#pragma once

#include "engine/scene/component.h"
#include "game/core/pools/pool_object.h"

class Animator;

/// A harmless bullet that flies straight on.
class BulletMoveForward : public Component {
    DECLARE_TYPE(BulletMoveForward, Component);

public:
    float velocity = 0;

protected:
    void OnFrame() override { Node()->Translate(Vec3::Forward * velocity * Time::Delta()); }
};

/// A harmless tracer that burns out shortly before whatever lies in its way.
class BulletMoveForwardTracer : public BulletMoveForward, public IPoolable {
    DECLARE_TYPE(BulletMoveForwardTracer, BulletMoveForward);

public:
    void OnPoolSpawn() override;
    void OnGoToPool() override;

private:
    void OnFrame() override;

    Ref<Animator> animator;
    Template destroyedEffect;
    std::optional<Vec3> _hitPoint;
    float lastFrameDistanceToTarget = INFINITY;
};
