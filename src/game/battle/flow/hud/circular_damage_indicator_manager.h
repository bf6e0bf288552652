#pragma once

#include "engine/scene/node_template.h"
#include "game/core/singleton.h"

namespace Managers {

/// Points out, on a ring around the crosshair, where a hit came from.
class CircularDamageIndicatorManager : public AutoCleanupSingleton<CircularDamageIndicatorManager> {
    DECLARE_TYPE(CircularDamageIndicatorManager, AutoCleanupSingleton<CircularDamageIndicatorManager>);

public:
    void SummonDamageIndicator(Ref<SceneNode> damageSource);
    /// Clockwise from straight ahead.
    static float CalculateAngle(Ref<SceneNode> damageSource);

private:
    Template indicatorTemplate;
    Ref<SceneNode> circularCenter;
    /// In canvas units.
    float radius = 260;
};

}  // namespace Managers
