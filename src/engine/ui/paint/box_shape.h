#pragma once

#include <vector>

#include "engine/base/rect.h"

/// A rectangle with round or cut corners.
struct BoxShape {
    Rect area;
    float radius = 0;
    bool chamfer = false;

    /// Its outline, anticlockwise, drawn `inset` further in: always four corners of `cornerSteps` + 1 points.
    std::vector<Vec2> Outline(float inset, int cornerSteps) const;
    bool Contains(Vec2 point) const;
    float UsableRadius() const { return Clamp(radius, 0.0f, std::min(area.Width(), area.Height()) / 2); }
};
