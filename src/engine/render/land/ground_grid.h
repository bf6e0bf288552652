#pragma once

#include <functional>

#include "engine/base/bounds.h"

/// The triangles of a height field: a detailed square, and rings around it whose cells are three times as wide each.
class GroundGrid {
public:
    static constexpr int32_t Rings = 3;
    static constexpr int32_t Cells = 48;
    /// Each ring is drawn in three by three chunks, the middle one of which the next ring in fills.
    static constexpr int32_t Chunks = Rings * 9;

    struct Triangle {
        std::array<Vec3, 3> corners;
        Vec2 cellCenter;
        int32_t ring;
        int32_t chunk;
    };

    GroundGrid(Vec2 center, float size, const std::function<float(Vec2)>& heightAt);

    /// Beyond the last ring, the height of its edge.
    float HeightAt(Vec2 point) const;
    void ForEachTriangle(const std::function<void(const Triangle&)>& visit) const;
    const Bounds& WorldBounds() const { return bounds; }

private:
    float CellSize(int32_t ring) const;
    Vec2 Point(int32_t ring, float column, float row) const;
    float& Height(int32_t ring, int32_t column, int32_t row) { return heights[ring][row][column]; }
    void StitchToOuterRing(int32_t ring);

    Vec2 center;
    float size;
    float heights[Rings][Cells + 1][Cells + 1];
    Bounds bounds;
};
