#include "engine/navigation/ground_heights.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr float CellSize = 4;
/// A cell holds this many parts along each side.
constexpr int PartsAcross = 4;
constexpr float Reach = 0.9f;
/// Wider than the slack of the exact test along an edge, which is a ten-thousandth of the triangle.
constexpr float ExtentSlack = 0.01f;
constexpr float ExtentShare = 0.001f;

int CellOf(float coordinate) { return static_cast<int>(std::floor(coordinate / CellSize)); }
int PartOf(float coordinate) { return static_cast<int>(std::floor(coordinate * PartsAcross / CellSize)); }

int64_t Key(int column, int row) { return (static_cast<int64_t>(column) << 32) + row; }

}  // namespace

void GroundHeights::Add(const std::array<Vec3, 3>& triangle) {
    const auto [left, right] = std::minmax({triangle[0].x, triangle[1].x, triangle[2].x});
    const auto [back, front] = std::minmax({triangle[0].z, triangle[1].z, triangle[2].z});
    const auto index = static_cast<uint32_t>(triangles.size());
    triangles.push_back(triangle);
    const auto [low, high] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
    const float slack = ExtentSlack + ExtentShare * std::max({right - left, front - back, high - low});
    const Extent& extent = extents.emplace_back(
        Extent{left - slack, right + slack, back - slack, front + slack, low - slack, high + slack});
    // The cells that its own extent touches hold it; of their parts, those that its widened extent reaches.
    const int firstColumn = std::max(PartOf(extent.left), CellOf(left) * PartsAcross);
    const int lastColumn = std::min(PartOf(extent.right), CellOf(right) * PartsAcross + PartsAcross - 1);
    const int firstRow = std::max(PartOf(extent.back), CellOf(back) * PartsAcross);
    const int lastRow = std::min(PartOf(extent.front), CellOf(front) * PartsAcross + PartsAcross - 1);
    for (int column = firstColumn; column <= lastColumn; ++column)
        for (int row = firstRow; row <= lastRow; ++row) parts[Key(column, row)].push_back(index);
}

Vec3 GroundHeights::Settle(Vec3 point) const {
    // A triangle whose extent holds the point reaches the point's part, if its cell holds it.
    const auto cell = parts.find(Key(PartOf(point.x), PartOf(point.z)));
    if (cell == parts.end()) return point;
    std::optional<float> highest;
    for (const uint32_t index : cell->second) {
        // Most triangles of a cell lie beside the point or far above or below it.
        const Extent& extent = extents[index];
        if (point.x < extent.left || point.x > extent.right || point.z < extent.back || point.z > extent.front ||
            point.y <= extent.low - Reach || point.y >= extent.high + Reach)
            continue;
        const auto& [a, b, c] = triangles[index];
        float height = 0;
        if (dtClosestHeightPointTriangle(&point.x, &a.x, &b.x, &c.x, height) && std::abs(height - point.y) < Reach)
            highest = std::max(height, highest.value_or(height));
    }
    return {point.x, highest.value_or(point.y), point.z};
}
