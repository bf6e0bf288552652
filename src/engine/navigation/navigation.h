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

/// How many steps of search the paths planned in one frame may take together, agents' paths included; unlimited
/// until set. A search that finds the budget spent ends where it got to, as a partial path.
void SetPathfindingIterationsPerFrame(int32_t iterations);
int32_t PathfindingIterationsPerFrame();
}  // namespace Navigation
