#pragma once

#include "engine/scene/node_template.h"
#include "game/core/singleton.h"

/// The strip on which units are marked by their bearing.
class CompassManager : public AutoCleanupSingleton<CompassManager> {
    DECLARE_TYPE(CompassManager, AutoCleanupSingleton<CompassManager>);

public:
    /// Empty in a scene without a strip.
    Ref<SceneNode> CreatePoint(int32_t pointTypeIndex);
    /// In the space of the marks' parent.
    Vec3 Center() const { return pointMask->PointToLocal(compassCenter->Position()); }

    /// Canvas units to a degree.
    float angleToPositionMultiplier = 1;

private:
    Ref<SceneNode> compassCenter;
    Ref<SceneNode> pointMask;
    std::vector<Template> pointTypes;
};
