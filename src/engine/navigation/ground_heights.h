#pragma once

#include "engine/base/vector.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

/// The exact height of walkable triangles, which the navigation mesh only approximates in voxels.
class GroundHeights {
public:
    void Add(const std::array<Vec3, 3>& triangle);
    /// Lays out what was added for searching; `Settle` sees only the triangles added before.
    void Finish();

    /// The point put on the highest ground within a step of it; unchanged when there is none.
    Vec3 Settle(Vec3 point) const;

private:
    /// A triangle's extent, widened a little past what the exact test lets through on its edges.
    struct Extent {
        float left, right, back, front, low, high;
    };

    std::vector<std::array<Vec3, 3>> triangles;
    std::vector<Extent> extents;
    /// Each part of a cell that a triangle's extent reaches, with the triangle, until they are laid out.
    std::vector<std::pair<std::array<int, 2>, uint32_t>> reaches;
    /// The triangles over each part of a cell whose extents reach it, in the order they came; a search meets a few
    /// rather than all those of the cell. The parts lie row by row over the rectangle that holds them all, and
    /// `firsts` gives where each begins in `parts`, one more at the end.
    std::array<int, 2> lowestPart{}, partCounts{};
    std::vector<uint32_t> firsts;
    std::vector<uint32_t> parts;
};
