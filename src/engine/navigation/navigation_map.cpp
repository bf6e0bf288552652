#include "engine/navigation/navigation_map.h"

namespace {

constexpr int SearchNodes = 8192;
/// One fewer than the corridor of the library's agents holds.
constexpr int LongestRoute = 255;
/// A small box is much quicker to search, and nearly always enough.
constexpr float FirstReach = 1;

}  // namespace

NavigationMap::NavigationMap(BakedNavigation source) : baked(std::move(source)) {
    query.init(baked.mesh.get(), SearchNodes);
}

std::optional<NavigationMap::Spot> NavigationMap::Nearest(Vec3 point, float maxDistance) const {
    if (!point.IsFinite()) return {};
    for (const float reach : {std::min(FirstReach, maxDistance), maxDistance}) {
        const Vec3 box{reach, std::max(reach, FirstReach), reach};
        Spot spot;
        query.findNearestPoly(&point.x, &box.x, &everywhere, &spot.polygon, &spot.point.x);
        if (spot.polygon == 0) continue;
        spot.point = OnGround(spot.point);
        if (Distance(spot.point, point) <= reach) return spot;
    }
    return {};
}

std::optional<NavigationMap::Route> NavigationMap::FindRoute(const Spot& start, Vec3 goal) const {
    const std::optional<Spot> end = Nearest(goal);
    if (!end) return {};
    Route route{std::vector<dtPolyRef>(LongestRoute), end->point};
    int count = 0;
    // In slices, so that the frame's budget can end a search where it got to.
    PathfindingBudget& budget = *PathfindingBudget::Current;
    query.initSlicedFindPath(start.polygon, end->polygon, &start.point.x, &end->point.x, &everywhere);
    int iterations = 0;
    const dtStatus searched = query.updateSlicedFindPath(std::max(budget.Left(), 1), &iterations);
    budget.Spend(iterations);
    if (dtStatusInProgress(searched)) {
        // Through the goal when the search has reached it, else to the polygon that came nearest.
        query.finalizeSlicedFindPathPartial(&end->polygon, 1, route.polygons.data(), &count, LongestRoute);
    } else {
        query.finalizeSlicedFindPath(route.polygons.data(), &count, LongestRoute);
    }
    if (count == 0) return {};
    route.polygons.resize(count);
    route.isPartial = route.polygons.back() != end->polygon;
    if (route.isPartial) query.closestPointOnPoly(route.polygons.back(), &end->point.x, &route.end.x, nullptr);
    route.end = OnGround(route.end);
    return route;
}

std::vector<Vec3> NavigationMap::Corners(Vec3 start, const Route& route) const {
    std::vector<Vec3> corners(route.polygons.size() + 2);
    int count = 0;
    query.findStraightPath(&start.x, &route.end.x, route.polygons.data(), Count(route.polygons), &corners[0].x, nullptr,
                           nullptr, &count, Count(corners));
    corners.resize(count);
    for (Vec3& corner : corners) corner = OnGround(corner);
    return corners;
}
