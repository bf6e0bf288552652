#include "engine/navigation/ground_heights.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr float CellSize = 4;
constexpr float Reach = 0.9f;

int CellOf(float coordinate) { return static_cast<int>(std::floor(coordinate / CellSize)); }

int64_t Key(int column, int row) { return (static_cast<int64_t>(column) << 32) + row; }

}  // namespace

void GroundHeights::Add(const std::array<Vec3, 3>& triangle) {
    const auto [left, right] = std::minmax({triangle[0].x, triangle[1].x, triangle[2].x});
    const auto [back, front] = std::minmax({triangle[0].z, triangle[1].z, triangle[2].z});
    for (int column = CellOf(left); column <= CellOf(right); ++column)
        for (int row = CellOf(back); row <= CellOf(front); ++row)
            cells[Key(column, row)].push_back(static_cast<uint32_t>(triangles.size()));
    triangles.push_back(triangle);
}

Vec3 GroundHeights::Settle(Vec3 point) const {
    const auto cell = cells.find(Key(CellOf(point.x), CellOf(point.z)));
    if (cell == cells.end()) return point;
    std::optional<float> highest;
    for (const uint32_t index : cell->second) {
        const auto& [a, b, c] = triangles[index];
        float height = 0;
        if (dtClosestHeightPointTriangle(&point.x, &a.x, &b.x, &c.x, height) && std::abs(height - point.y) < Reach)
            highest = std::max(height, highest.value_or(height));
    }
    return {point.x, highest.value_or(point.y), point.z};
}
