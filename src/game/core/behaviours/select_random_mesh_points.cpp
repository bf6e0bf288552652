/*
 * Draws random points from a mesh's triangles and averages its vertices for a centre. The inside
 * points are blends between a given point and a fresh surface point.
 */
#include "game/core/behaviours/select_random_mesh_points.h"

#include "engine/base/random.h"
#include "engine/render/mesh.h"

namespace SelectRandomMeshPoints {

Vec3 GetRandomPointOnSurface(const Mesh& m) {
    // Each triangle takes three indices, so triangle 4 starts at index 12.
    const auto first = static_cast<size_t>(Random::Range(0, m.TriangleCount())) * 3;
    const auto corner = [&](size_t offset) {
        return m.positions.at(static_cast<size_t>(m.indices.at(first + offset)));
    };
    const Vec3 a = corner(0), b = corner(1), c = corner(2);
    const float alongAb = Random::Fraction();
    const float alongBc = Random::Fraction();
    // The two sides span a parallelogram; a point in its far half is mirrored into the triangle.
    const Vec3 point = a + (b - a) * alongAb + (c - b) * alongBc;
    // Fractions 0.25 and 0.75 lie in the far half; mirroring turns them into 0.75 and 0.25.
    return alongBc > alongAb ? a + c - point : point;
}

// In a convex mesh a straight line between two surface points never leaves the shape, so either
// one can see all.
Vec3 GetRandomPointInsideConvex(const Mesh& m) { return GetRandomPointInsideNonConvex(m, GetRandomPointOnSurface(m)); }

Vec3 GetRandomPointInsideNonConvex(const Mesh& m, Vec3 pointWhichSeesAll) {
    const Vec3 onSurface = GetRandomPointOnSurface(m);
    return Lerp(pointWhichSeesAll, onSurface, Random::Fraction());
}

Vec3 GetCenterPoint(const Mesh& m) {
    // Where vertices are dense or repeated, they pull this average towards them.
    return std::accumulate(m.positions.begin(), m.positions.end(), Vec3::Zero) / static_cast<float>(m.positions.size());
}

}  // namespace SelectRandomMeshPoints
