#pragma once

#include "engine/base/vector.h"

class Mesh;

/// Random points of a mesh, in its own space.
namespace SelectRandomMeshPoints {
/// Every triangle is as likely as any other, whatever its area.
Vec3 GetRandomPointOnSurface(const Mesh& m);
Vec3 GetRandomPointInsideConvex(const Mesh& m);
Vec3 GetRandomPointInsideNonConvex(const Mesh& m, Vec3 pointWhichSeesAll);
Vec3 GetCenterPoint(const Mesh& m);
}  // namespace SelectRandomMeshPoints
