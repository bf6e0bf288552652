#pragma once

#include "engine/scene/component.h"

/// A place on a flight route, and the way that the route runs there.
struct RoutePoint {
    Vec3 position;
    Vec3 direction;
};

/// A closed loop of waypoints for planes to fly; without a list of them, its children are the waypoints.
class FlightRoute : public Component {
    DECLARE_TYPE(FlightRoute, Component);

public:
    float Length() const { return distances.back(); }
    /// Any distance will do: it wraps round the loop.
    RoutePoint PointAt(float distance) const;

    std::vector<Ref<SceneNode>> waypoints;

private:
    void OnCreate() override;
    Vec3 PositionAt(float distance) const;
    Vec3 Corner(int32_t index) const { return corners.at((index + Count(corners)) % Count(corners)); }

    bool smooth = true;
    std::vector<Vec3> corners;
    /// From the first waypoint to each, and last of all back to the first.
    std::vector<float> distances{0};
};
