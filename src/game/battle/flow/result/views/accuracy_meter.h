#pragma once

#include "engine/scene/component.h"

class RadialSpecialFill;

/// A dial with a needle.
class AccuracyMeter : public Component {
    DECLARE_TYPE(AccuracyMeter, Component);

public:
    /// From 0 to 1.
    void UpdateMeter(float percentage);

private:
    Ref<RadialSpecialFill> fillBar;
    Ref<SceneNode> meterArrow;
    float minArrowAngle = 0;
    float maxArrowAngle = 0;
};
