#pragma once

#include <span>
#include <vector>

#include "engine/base/vector.h"

/// Everything on one side of a plane.
struct HalfSpace {
    Vec3 inward;
    Vec3 through;

    float Depth(Vec3 point) const { return Dot(inward, point - through); }
};

/// What lies inside all of its half spaces.
using ConvexRegion = std::vector<HalfSpace>;

inline bool Contains(std::span<const HalfSpace> region, Vec3 point) {
    return std::all_of(region.begin(), region.end(), [&](const HalfSpace& side) { return side.Depth(point) >= 0; });
}
