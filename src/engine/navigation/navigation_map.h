#pragma once

#include <DetourNavMeshQuery.h>

#include <limits>

#include "engine/base/per_run.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_baker.h"

/// What the searches of the running frame may still spend.
struct PathfindingBudget {
    static PerRun<PathfindingBudget> Current;

    int32_t Left();
    void Spend(int32_t iterations) { spent += iterations; }

    int32_t perFrame = std::numeric_limits<int32_t>::max();
    int32_t spent = 0;
    int64_t spentInFrame = -1;
};

/// Answers questions about one baked mesh.
class NavigationMap {
public:
    /// A point on the mesh and the polygon that it lies in.
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    struct Route {
        std::vector<dtPolyRef> polygons;
        Vec3 end;
        bool isPartial = false;
    };

    /// How far from the mesh an agent or the end of a path may lie.
    static constexpr float SnapDistance = 6;

    explicit NavigationMap(BakedNavigation baked);

    dtNavMesh& Mesh() const { return *baked.mesh; }
    Vec3 OnGround(Vec3 point) const { return baked.heights.Settle(point); }
    std::optional<Spot> Nearest(Vec3 point, float maxDistance = SnapDistance) const;
    std::optional<Route> FindRoute(const Spot& start, Vec3 goal) const;
    /// From the start to the route's end.
    std::vector<Vec3> Corners(Vec3 start, const Route& route) const;

private:
    BakedNavigation baked;
    /// A search in slices changes it.
    mutable dtNavMeshQuery query;
    dtQueryFilter everywhere;
};
