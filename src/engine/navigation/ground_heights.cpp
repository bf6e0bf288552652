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
        for (int row = firstRow; row <= lastRow; ++row) reaches.push_back({{column, row}, index});
}

void GroundHeights::Finish() {
    firsts.clear();
    parts.clear();
    if (reaches.empty()) return;
    std::array<int, 2> highest = reaches.front().first;
    lowestPart = highest;
    for (const auto& [part, index] : reaches) {
        for (size_t axis = 0; axis < part.size(); ++axis) {
            lowestPart[axis] = std::min(lowestPart[axis], part[axis]);
            highest[axis] = std::max(highest[axis], part[axis]);
        }
    }
    partCounts = {highest[0] - lowestPart[0] + 1, highest[1] - lowestPart[1] + 1};
    const auto slot = [&](const std::array<int, 2>& part) {
        return static_cast<size_t>(part[1] - lowestPart[1]) * partCounts[0] + (part[0] - lowestPart[0]);
    };
    // Counted, then each part's triangles put in place in the order they came.
    firsts.assign(static_cast<size_t>(partCounts[0]) * partCounts[1] + 1, 0);
    for (const auto& [part, index] : reaches) ++firsts[slot(part) + 1];
    for (size_t i = 1; i < firsts.size(); ++i) firsts[i] += firsts[i - 1];
    std::vector<uint32_t> filled(firsts.begin(), firsts.end() - 1);
    parts.resize(reaches.size());
    for (const auto& [part, index] : reaches) parts[filled[slot(part)]++] = index;
    reaches = {};
}

Vec3 GroundHeights::Settle(Vec3 point) const {
    // A triangle whose extent holds the point reaches the point's part, if its cell holds it.
    const int column = PartOf(point.x) - lowestPart[0], row = PartOf(point.z) - lowestPart[1];
    if (firsts.empty() || column < 0 || row < 0 || column >= partCounts[0] || row >= partCounts[1]) return point;
    const size_t slot = static_cast<size_t>(row) * partCounts[0] + column;
    std::optional<float> highest;
    for (uint32_t i = firsts[slot]; i < firsts[slot + 1]; ++i) {
        const uint32_t index = parts[i];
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
