/*
 * Turns a distance flown into a place and heading on a closed loop. The corners are copied and
 * measured once in OnCreate, so waypoints moved later do not bend the route.
 */
#include "game/battle/units/aircraft/flight_route.h"

namespace {

constexpr float DirectionSample = 1;

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2 * before - 5 * from + 4 * to - after;
    const Vec3 cube = 3 * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

DEFINE_TYPE(FlightRoute) {
    FIELD(waypoints);
    FIELD(smooth);
}

void FlightRoute::OnCreate() {
    if (waypoints.empty()) waypoints = Node()->Children();
    for (const auto& waypoint : waypoints) corners.push_back(waypoint->Position());
    for (int32_t i = 0; i < Count(corners); ++i) distances.push_back(Length() + Distance(Corner(i), Corner(i + 1)));
}

Vec3 FlightRoute::PositionAt(float distance) const {
    if (Length() <= 0) return corners.at(0);
    const float along = Repeat(distance, Length());
    // The last entry stays out of the search, so that a distance rounded up to the full length
    // still falls on the last leg. For distances 0, 10, 20, 30, 40 and 25 along, end is at 30, leg
    // is 2 and t is 0.5.
    const auto end = std::upper_bound(distances.begin() + 1, distances.end() - 1, along);
    const auto leg = static_cast<int32_t>(end - distances.begin()) - 1;
    const float t = InverseLerp(*(end - 1), *end, along);
    return smooth ? CatmullRom(Corner(leg - 1), Corner(leg), Corner(leg + 1), Corner(leg + 2), t)
                  : Lerp(Corner(leg), Corner(leg + 1), t);
}

RoutePoint FlightRoute::PointAt(float distance) const {
    const Vec3 position = PositionAt(distance);
    return {position, (PositionAt(distance + DirectionSample) - position).Normalized()};
}
