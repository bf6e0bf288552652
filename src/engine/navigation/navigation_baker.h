#pragma once

#include "engine/base/vector.h"
#include "engine/navigation/ground_heights.h"

#include <array>
#include <memory>
#include <vector>

class dtNavMesh;

/// What a navigation mesh is made from, in world space.
struct NavigationGeometry {
    /// An upright solid whose inside must not become a walkable island.
    struct Block {
        std::array<Vec3, 4> footprint;
        float bottom = 0;
        float top = 0;
    };

    Vec3 lowCorner;
    Vec3 highCorner;
    std::vector<std::array<Vec3, 3>> triangles;
    std::vector<Block> blocks;
};

/// A baked mesh, which is missing when nothing was walkable, with the true heights under it.
struct BakedNavigation {
    std::shared_ptr<dtNavMesh> mesh;
    GroundHeights heights;
};

BakedNavigation BakeNavigation(const NavigationGeometry& geometry);
