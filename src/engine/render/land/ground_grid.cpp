/*
 * Samples a height function into nested square rings, then answers heights and lists triangles
 * from the stored samples. Each ring has as many cells as the last but three times as wide, so the
 * whole of one ring fills the middle chunk of the next. HeightAt and ForEachTriangle must agree on
 * ring, cell and diagonal, or things would float above the drawn ground or sink into it.
 */
#include "engine/render/land/ground_grid.h"

namespace {

constexpr int32_t Growth = 3;
constexpr int32_t ChunkCells = GroundGrid::Cells / Growth;
constexpr float HalfCells = GroundGrid::Cells / 2.0f;

/// Whether a cell is split from its lowest corner to its highest; an irregular choice hides the grid.
bool SplitsRising(int32_t column, int32_t row) {
    // Depends on nothing but column and row, so both users of a cell get the same diagonal.
    return (column * column * 7 + row * 13 + column * row * 5) / 3 % 2 == 0;
}

}  // namespace

GroundGrid::GroundGrid(Vec2 center, float size, const std::function<float(Vec2)>& heightAt)
    : center(center), size(size) {
    for (int32_t ring = 0; ring < Rings; ++ring) {
        for (int32_t row = 0; row <= Cells; ++row) {
            for (int32_t column = 0; column <= Cells; ++column) {
                const Vec2 point = Point(ring, column, row);
                // The bounds hold after stitching too, since that only interpolates between
                // heights included here.
                bounds.Include(Vec3{point.x, Height(ring, column, row) = heightAt(point), point.y});
            }
        }
        if (ring + 1 < Rings) StitchToOuterRing(ring);
    }
}

// A size of 96 gives cells of 2, 6 and 18.
float GroundGrid::CellSize(int32_t ring) const { return ring == 0 ? size / Cells : CellSize(ring - 1) * Growth; }

Vec2 GroundGrid::Point(int32_t ring, float column, float row) const {
    return center + Vec2{column - HalfCells, row - HalfCells} * CellSize(ring);
}

// Every third point on a ring's edge coincides with a point of the ring outside. Those between are
// moved on to the straight line joining them, which closes the cracks. Point 4 becomes a third of
// the way from 3 to 6; points 3 and 6 keep their heights, so working in place is sound.
void GroundGrid::StitchToOuterRing(int32_t ring) {
    for (int32_t i = 0; i < Cells; ++i) {
        const int32_t before = i - i % Growth, after = before + Growth;
        const float between = static_cast<float>(i - before) / Growth;
        for (const int32_t edge : {0, Cells}) {
            Height(ring, i, edge) = Lerp(Height(ring, before, edge), Height(ring, after, edge), between);
            Height(ring, edge, i) = Lerp(Height(ring, edge, before), Height(ring, edge, after), between);
        }
    }
}

float GroundGrid::HeightAt(Vec2 point) const {
    const Vec2 offset = point - center;
    int32_t ring = 0;
    while (ring + 1 < Rings && std::max(std::abs(offset.x), std::abs(offset.y)) > CellSize(ring) * HalfCells) ++ring;
    const Vec2 cell = offset / CellSize(ring) + Vec2::One * HalfCells;
    // The clamps put a point on the far edge into the last cell, and give points beyond the last
    // ring the height of its edge.
    const int32_t column = Clamp(FloorToInt(cell.x), 0, Cells - 1), row = Clamp(FloorToInt(cell.y), 0, Cells - 1);
    const float u = Clamp01(cell.x - column), v = Clamp01(cell.y - row);
    const float h00 = heights[ring][row][column], h10 = heights[ring][row][column + 1];
    const float h01 = heights[ring][row + 1][column], h11 = heights[ring][row + 1][column + 1];
    // Interpolates on the triangle that holds the point. With h10 at 4, the other corners at 0, u
    // 0.75 and v 0.25, a rising split gives 2 and a falling one 3.
    if (SplitsRising(column, row)) {
        return u > v ? h00 + (h10 - h00) * u + (h11 - h10) * v : h00 + (h01 - h00) * v + (h11 - h01) * u;
    }
    return u + v < 1 ? h00 + (h10 - h00) * u + (h01 - h00) * v : h11 + (h01 - h11) * (1 - u) + (h10 - h11) * (1 - v);
}

void GroundGrid::ForEachTriangle(const std::function<void(const Triangle&)>& visit) const {
    constexpr int32_t MiddleChunk = 4;
    for (int32_t ring = 0; ring < Rings; ++ring) {
        const auto corner = [&](int32_t column, int32_t row) {
            const Vec2 point = Point(ring, column, row);
            return Vec3{point.x, heights[ring][row][column], point.y};
        };
        for (int32_t cell = 0; cell < Cells * Cells; ++cell) {
            const int32_t column = cell % Cells, row = cell / Cells;
            const int32_t chunk = row / ChunkCells * Growth + column / ChunkCells;
            // The next ring in covers this part, so its chunk receives no triangles.
            if (ring > 0 && chunk == MiddleChunk) continue;
            const Vec3 a = corner(column, row), b = corner(column, row + 1);
            const Vec3 c = corner(column + 1, row + 1), d = corner(column + 1, row);
            const Vec2 middle = Point(ring, column + 0.5f, row + 0.5f);
            const bool rising = SplitsRising(column, row);
            // Both triangles follow the order a, b, c, d, so they wind the same way. In ring 2,
            // column 20 and row 40 fall in chunk 7, numbered 25 overall.
            visit({{a, b, rising ? c : d}, middle, ring, ring * Growth * Growth + chunk});
            visit({{c, d, rising ? a : b}, middle, ring, ring * Growth * Growth + chunk});
        }
    }
}
