#pragma once

#include "game/core/singleton.h"

namespace Managers {

/// Points out, on a ring around the crosshair, where a hit came from.
class CircularDamageIndicatorManager : public AutoCleanupSingleton<CircularDamageIndicatorManager> {
    DECLARE_TYPE(CircularDamageIndicatorManager, AutoCleanupSingleton<CircularDamageIndicatorManager>);

public:
    void SummonDamageIndicator(Ref<SceneNode> /*damageSource*/) {}
};

}  // namespace Managers
