#pragma once

#include "game/core/singleton.h"

namespace Game {

/// How the riflemen on attack trucks fight.
class ChaseManager : public Singleton<ChaseManager> {
    DECLARE_TYPE(ChaseManager, Singleton<ChaseManager>);

public:
    Vec2 CrouchDelayInterval{0, 5};
    Vec2 StandDelayInterval{3, 5};
    Vec2 ChangeTargetInterval{2, 3};
    int32_t DamagePerShot = 65;
    Vec2 ShotsPerStandup{3, 4};
    float MinimumDistanceToShoot = 50;
    float WaitTimeIfOutOfDistance = 1;
};

}  // namespace Game
