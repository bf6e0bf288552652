/*
 * Gathers convex polygons as triangle fans, starting a new batch whenever the picture differs from
 * the last batch's, because merging with an earlier one would break the painting order.
 */
#include "engine/ui/paint/ui_mesh.h"

void UiMesh::AddConvex(std::span<const UiVertex> corners, Picture* picture) {
    if (corners.size() < 3) return;
    if (batches.empty() || batches.back().picture != picture) {
        batches.push_back({picture, static_cast<int>(indices.size()), 0});
    }
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Five corners make three triangles, all sharing the first corner.
    for (uint32_t corner = 2; corner < corners.size(); ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
        batches.back().indexCount += 3;
    }
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}
