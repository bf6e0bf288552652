/*
 * Lays a flat sheet of triangles at the water level over the parts of the ground grid that waves
 * can reach. Submit builds the chunks once, on first use, and they keep the level and colours they
 * were built with.
 */
#include "engine/render/land/water.h"

#include "engine/base/random.h"
#include "engine/render/gpu/draw_list.h"
#include "engine/render/land/ground.h"
#include "engine/render/land/ground_plan.h"

namespace {

/// The depth at which the shallows' colour is gone; the water shader knows it too.
constexpr float DeepWater = 2;
/// How much further the open sea reaches than the ground under it.
constexpr float HorizonStretch = 10;

}  // namespace

DEFINE_TYPE(Water) {
    // Build uses the Ground without checking for it.
    type.Needs<Ground>();
    FIELD(level);
    FIELD(color);
    FIELD(shallows);
    FIELD(waveHeight);
}

void Water::Submit(DrawList& list) {
    if (chunks.empty()) Build();
    for (const Mesh& chunk : chunks) list.AddWater(MeshDraw::Of(chunk, {}), waveHeight);
}

void Water::Build() {
    const GroundGrid& grid = Get<Ground>()->Plan().Grid();
    const Bounds& land = grid.WorldBounds();
    RandomStream random;
    chunks.resize(GroundGrid::Chunks);
    grid.ForEachTriangle([&](const GroundGrid::Triangle& triangle) {
        // One corner within reach of the waves keeps the whole triangle, so the sheet runs on
        // under the shore.
        if (std::ranges::all_of(triangle.corners, [&](Vec3 bed) { return bed.y > level + waveHeight; })) return;
        Mesh& mesh = chunks[triangle.chunk];
        const Vec3 phases{random.Range(-1.0f, 1.0f), 0, random.Range(-1.0f, 1.0f)};
        for (const Vec3 bed : triangle.corners) {
            const bool onEdge =
                bed.x == land.min.x || bed.x == land.max.x || bed.z == land.min.z || bed.z == land.max.z;
            const float depth = (level - bed.y) / DeepWater;
            mesh.indices.push_back(Count(mesh.positions));
            // Outer corners move away from the centre: one 72 from it ends up 720 from it.
            mesh.positions.push_back((onEdge ? LerpUnclamped(land.Center(), bed, HorizonStretch) : bed).WithY(level));
            // The normals carry random wave phases instead of directions. The three corners share
            // one, which is why no vertex is shared between triangles.
            mesh.normals.push_back(phases);
            // A bed 1 below the level has depth 0.5, halfway between the colours. The gloss
            // carries the depth too, negative where the bed is above the level.
            mesh.finishes.push_back({Lerp(shallows, color, depth), depth});
        }
    });
}
