#pragma once

#include "engine/base/vector.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

/// The exact height of walkable triangles, which the navigation mesh only approximates in voxels.
class GroundHeights {
public:
    void Add(const std::array<Vec3, 3>& triangle);

    /// The point put on the highest ground within a step of it; unchanged when there is none.
    Vec3 Settle(Vec3 point) const;

private:
    /// A triangle's extent, widened a little past what the exact test lets through on its edges.
    struct Extent {
        float left, right, back, front, low, high;
    };

    std::vector<std::array<Vec3, 3>> triangles;
    std::vector<Extent> extents;
    /// The triangles over each part of a cell whose extents reach it, in the order they came; a search meets a few
    /// rather than all those of the cell.
    std::unordered_map<int64_t, std::vector<uint32_t>> parts;
};
