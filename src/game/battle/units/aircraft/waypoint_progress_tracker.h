#pragma once

#include "game/battle/units/aircraft/flight_route.h"

/// Keeps a plane's target moving along its flight route, to one side of it in a formation.
class WaypointProgressTracker : public Component {
    DECLARE_TYPE(WaypointProgressTracker, Component);

public:
    enum class ProgressStyle { SmoothAlongRoute, PointToPoint };
    enum class FormationSide { Middle, Left, Right };

    void Reset();

    Ref<FlightRoute> circuit;
    /// Metres to the right of the route.
    float SideMargin = 0;
    FormationSide Formation = FormationSide::Middle;
    RoutePoint progressPoint;
    /// What the autopilot chases; one is made when content gives none.
    Ref<SceneNode> target;

private:
    void OnStart() override;
    void OnFrame() override;
    void LeadAlongRoute();
    void LeadToWaypoint();
    void PutTargetOnWaypoint();
    /// Once the plane has passed the progress point, moves that on by this share of the gap.
    void Advance(float share);

    float lookAheadForTargetOffset = 5;
    float lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 10;
    float lookAheadForSpeedFactor = 0.2f;
    ProgressStyle progressStyle = ProgressStyle::SmoothAlongRoute;
    float pointToPointThreshold = 4;
    /// Outlasts the pool.
    float progressDistance = 0;
    int32_t progressNum = 0;
    Vec3 lastPosition;
    float speed = 0;
};
