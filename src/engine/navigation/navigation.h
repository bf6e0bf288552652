#pragma once

#include <optional>
#include <vector>

#include "engine/base/vector.h"

/// A way across the navigation mesh, which can be kept and given to an agent later.
struct NavigationPath {
    /// A partial path ends as near to its goal as the mesh allows.
    enum class Status { Complete, Partial, Invalid };

    Status status = Status::Invalid;
    std::vector<Vec3> corners;
};

/// Questions about the mesh of the scene's NavigationSurface. Answers lie at the true height of the ground.
namespace Navigation {
/// Invalid when either end is far from the mesh.
NavigationPath FindPath(Vec3 from, Vec3 to);
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
}  // namespace Navigation
