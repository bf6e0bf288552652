/*
 * Turns scenery triangles into a Detour navigation mesh by way of Recast's voxel fields, and
 * collects the level triangles for exact ground heights along the way. Each step of `Baker` reads
 * what the one before it left in the members, and the first failure ends the bake with no mesh. A
 * `Baker` serves for one bake, since the result is moved out of it.
 */
#include "engine/navigation/navigation_baker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float FinestCell = 0.3f;
/// Larger fields get coarser cells, so that baking stays a part of loading a scene.
constexpr float MaxCellCount = 400'000;
constexpr float CellHeight = 0.15f;
// Slopes up to about 45 degrees can be walked.
constexpr float SteepestSlopeCosine = 0.7f;
// In cells of 0.15 this is 1.8, the height that the crowd gives its agents.
constexpr int WalkerHeightCells = 12;
// A step of 0.45 can be climbed.
constexpr int WalkerClimbCells = 3;
// Counted in cells, so the margin along walls grows with `cellSize`.
constexpr int WalkerRadiusCells = 1;
constexpr int SmallestRegionCells = 40;
constexpr int MergedRegionCells = 400;
constexpr int LongestEdgeCells = 40;
constexpr float OutlineErrorCells = 1.1f;
constexpr float DetailSampleCells = 8;
// In world units, unlike the cell counts above.
constexpr float DetailError = 0.2f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The absolute value makes the winding irrelevant. Comparing against the length avoids a division,
// and a triangle without area fails the test as 0 > 0.
bool IsLevel(const std::array<Vec3, 3>& triangle) {
    const Vec3 normal = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    return std::abs(normal.y) > SteepestSlopeCosine * normal.Length();
}

/// Recast's steps from triangles to a mesh, in order.
class Baker {
public:
    explicit Baker(const NavigationGeometry& geometry) : geometry(geometry) {
        const Vec3 size = geometry.highCorner - geometry.lowCorner;
        // A field of 100 by 100 would allow 0.16 and gets the finest 0.3; one of 300 by 300 gets
        // about 0.47, which keeps it near 400,000 cells.
        cellSize = std::max(FinestCell, std::sqrt(size.x * size.z / MaxCellCount));
    }

    BakedNavigation Bake() {
        if (Rasterise() && FindWalkableCells() && TracePolygons()) BuildMesh();
        return std::move(baked);
    }

private:
    bool Rasterise() {
        const float *low = &geometry.lowCorner.x, *high = &geometry.highCorner.x;
        int width = 0, depth = 0;
        rcCalcGridSize(low, high, cellSize, &width, &depth);
        if (!rcCreateHeightfield(&context, *solid, width, depth, low, high, cellSize, CellHeight)) return false;
        for (const auto& triangle : geometry.triangles) {
            const bool level = IsLevel(triangle);
            // Steep triangles are left out of the heights, so a point near a wall is not lifted on
            // to it. They are still rasterised below, as obstacles.
            if (level) baked.heights.Add(triangle);
            rcRasterizeTriangle(&context, &triangle[0].x, &triangle[1].x, &triangle[2].x,
                                level ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, WalkerClimbCells);
        }
        baked.heights.Finish();
        return true;
    }

    bool FindWalkableCells() {
        // The filters change the areas in `solid`, which the compact field copies when it is
        // built, so they have to run before it.
        rcFilterLowHangingWalkableObstacles(&context, WalkerClimbCells, *solid);
        rcFilterLedgeSpans(&context, WalkerHeightCells, WalkerClimbCells, *solid);
        rcFilterWalkableLowHeightSpans(&context, WalkerHeightCells, *solid);
        if (!rcBuildCompactHeightfield(&context, WalkerHeightCells, WalkerClimbCells, *solid, *open)) return false;
        // Removes floor inside a block but spares its top: the range ends 0.45 below it, so a
        // block from 0 to 2 loses what lies between 0 and 1.55.
        for (const NavigationGeometry::Block& block : geometry.blocks)
            rcMarkConvexPolyArea(&context, &block.footprint[0].x, std::ssize(block.footprint), block.bottom,
                                 block.top - WalkerClimbCells * CellHeight, RC_NULL_AREA, *open);
        // Runs after the blocks are marked, so that their borders get the same margin as walls.
        return rcErodeWalkableArea(&context, WalkerRadiusCells, *open);
    }

    bool TracePolygons() {
        const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        // The order is fixed: regions grow from the distance field, outlines follow the regions,
        // and polygons and their detail come from the outlines.
        return rcBuildDistanceField(&context, *open) &&
               rcBuildRegions(&context, *open, 0, SmallestRegionCells, MergedRegionCells) &&
               rcBuildContours(&context, *open, OutlineErrorCells, LongestEdgeCells, *outlines) &&
               rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
               rcBuildPolyMeshDetail(&context, *polygons, *open, DetailSampleCells * cellSize, DetailError, *detail);
    }

    void BuildMesh() {
        // A query filter passes only polygons that share a flag with it. Recast leaves the flags
        // at zero, which no search would enter.
        std::fill_n(polygons->flags, polygons->npolys, 1);
        dtNavMeshCreateParams parameters = MeshParameters();
        unsigned char* data = nullptr;
        int size = 0;
        // Also fails when there are no polygons, which is how ground with nothing walkable ends up
        // without a mesh.
        if (!dtCreateNavMeshData(&parameters, &data, &size)) return;
        baked.mesh = {dtAllocNavMesh(), dtFreeNavMesh};
        // With this flag the mesh frees the data itself, but only once `init` has taken it; after
        // a failure it has to be freed here.
        if (dtStatusFailed(baked.mesh->init(data, size, DT_TILE_FREE_DATA))) {
            dtFree(data);
            baked.mesh.reset();
        }
    }

    // The arrays are only borrowed. `dtCreateNavMeshData` copies them into its own block, so the
    // Recast meshes may go with the `Baker`.
    dtNavMeshCreateParams MeshParameters() const {
        dtNavMeshCreateParams parameters{};
        parameters.verts = polygons->verts;
        parameters.vertCount = polygons->nverts;
        parameters.polys = polygons->polys;
        parameters.polyAreas = polygons->areas;
        parameters.polyFlags = polygons->flags;
        parameters.polyCount = polygons->npolys;
        parameters.nvp = polygons->nvp;
        parameters.detailMeshes = detail->meshes;
        parameters.detailVerts = detail->verts;
        parameters.detailVertsCount = detail->nverts;
        parameters.detailTris = detail->tris;
        parameters.detailTriCount = detail->ntris;
        // Detour wants these three in world units, so the cell counts are scaled back, heights by
        // `CellHeight` and the radius by `cellSize`.
        parameters.walkableHeight = WalkerHeightCells * CellHeight;
        parameters.walkableRadius = WalkerRadiusCells * cellSize;
        parameters.walkableClimb = WalkerClimbCells * CellHeight;
        // Polygon vertices are stored in whole cells, so these must be the sizes used for
        // rasterising, or the mesh would come out at the wrong scale.
        parameters.cs = cellSize;
        parameters.ch = CellHeight;
        parameters.buildBvTree = true;
        rcVcopy(parameters.bmin, polygons->bmin);
        rcVcopy(parameters.bmax, polygons->bmax);
        return parameters;
    }

    // Held by reference, so the geometry has to outlive the `Baker`.
    const NavigationGeometry& geometry;
    float cellSize;
    // False turns off Recast's logging and timers.
    rcContext context{false};
    // `solid` holds the filled spans of each column, `open` the free space above them.
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
    BakedNavigation baked;
};

}  // namespace

BakedNavigation BakeNavigation(const NavigationGeometry& geometry) { return Baker(geometry).Bake(); }
