#pragma once

#include "engine/base/color.h"

/// What groups and controls do to the colours below them.
struct Tint {
    float alpha = 1;
    /// Towards white above 0, towards black below.
    float light = 0;
    float greyness = 0;

    Color Apply(Color color) const {
        const float grey = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
        const Color faded = Lerp(color, {grey, grey, grey}, greyness);
        return Lerp(faded, light > 0 ? Color::White : Color::Black, std::abs(light)).WithAlpha(color.a * alpha);
    }
};
