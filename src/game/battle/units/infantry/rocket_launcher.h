#pragma once

#include "engine/scene/component.h"

namespace Enemy::Nav_AI {

/// Fires the rockets of soldiers and the shells of tanks.
class RocketLauncher : public Component {
    DECLARE_TYPE(RocketLauncher, Component);

public:
    /// A fake rocket hurts nobody; one at the player is never fake.
    void LaunchRocket(Vec3 targetPos, bool targetIsPlayer, bool fakeRocket);

    /// 0 or less leaves the rocket's own value in force.
    int32_t TroopDamage = -1;
    int32_t PlayerDamage = -1;

private:
    Ref<SceneNode> SummonRocket();

    Template rocketTemplate;
    Ref<SceneNode> rocketSpawnPos;
    float rocketSpeed = 0;
};

}  // namespace Enemy::Nav_AI
