#pragma once

#include "engine/scene/component.h"

class Image;

/// Fills a ring that covers only a part of a circle.
class RadialSpecialFill : public Component {
    DECLARE_TYPE(RadialSpecialFill, Component);

public:
    /// From 0 to 1.
    void UpdateFill(float percent);

private:
    float startValue = 0;
    float endValue = 1;
    Ref<Image> fillImage;
};
