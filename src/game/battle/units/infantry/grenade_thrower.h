#pragma once

#include "engine/scene/component.h"

namespace Enemy::Nav_AI {

/// Throws a soldier's grenades.
class GrenadeThrower : public Component {
    DECLARE_TYPE(GrenadeThrower, Component);

public:
    void ThrowGrenade(Vec3 target, float time, bool targetIsPlayer);
    /// The whole throw, as a part of the soldier's command: he takes aim, swings and lets go.
    Routine WindUpAndThrow(Vec3 target, bool targetIsPlayer);

private:
    Ref<SceneNode> SummonGrenade();

    Template grenade;
    Ref<SceneNode> grenadeSummonPos;
    float height = 0;
};

}  // namespace Enemy::Nav_AI
