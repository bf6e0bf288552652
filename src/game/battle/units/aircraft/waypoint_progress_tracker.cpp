/*
 * Moves a target node ahead of the plane on its circuit, for the autopilot to chase. In the smooth
 * style the target slides along the route, further ahead the faster the plane flies; in the other
 * it sits on one waypoint until the plane comes near. Both styles end the frame in Advance, which
 * moves progressDistance on, and OnFrame then stores the position from which the next frame
 * measures speed.
 */
#include "game/battle/units/aircraft/waypoint_progress_tracker.h"

#include "game/battle/units/aircraft/autopilot.h"

DEFINE_TYPE(WaypointProgressTracker) {
    FIELD(circuit);
    FIELD(lookAheadForTargetOffset);
    FIELD(lookAheadForTargetFactor);
    FIELD(lookAheadForSpeedOffset);
    FIELD(lookAheadForSpeedFactor);
    FIELD(progressStyle);
    FIELD(pointToPointThreshold);
    FIELD(SideMargin);
    FIELD(target);
    FIELD(progressDistance).RunTime();
}

void WaypointProgressTracker::OnStart() {
    if (!target) target = SceneNode::Create(Node()->Name() + " Waypoint Target");
    // A target already set on the autopilot is kept.
    if (const auto pilot = Get<Autopilot>(); pilot && !pilot->target) pilot->target = target;
    lastPosition = Node()->Position();
    Reset();
}

void WaypointProgressTracker::Reset() {
    progressDistance = 0;
    progressNum = 0;
    if (progressStyle == ProgressStyle::PointToPoint) PutTargetOnWaypoint();
}

void WaypointProgressTracker::OnFrame() {
    if (progressStyle == ProgressStyle::SmoothAlongRoute) {
        LeadAlongRoute();
    } else {
        LeadToWaypoint();
    }
    lastPosition = Node()->Position();
}

void WaypointProgressTracker::LeadAlongRoute() {
    if (const float delta = Time::Delta(); delta > 0) {
        // Moves towards the measured speed by the share delta, so at 0.02 s a frame closes 2% of
        // the difference; a zero delta would divide by zero.
        speed = Lerp(speed, Distance(lastPosition, Node()->Position()) / delta, delta);
    }
    // At speed 50 the defaults put the target 10 ahead of the progress point and take its heading
    // from 20 ahead.
    const RoutePoint lead =
        circuit->PointAt(progressDistance + lookAheadForTargetOffset + lookAheadForTargetFactor * speed);
    const RoutePoint heading =
        circuit->PointAt(progressDistance + lookAheadForSpeedOffset + lookAheadForSpeedFactor * speed);
    target->SetPose(lead.position + target->Right() * SideMargin, Rotation::Look(heading.direction));
    Advance(0.5f);
}

void WaypointProgressTracker::LeadToWaypoint() {
    if (Distance(Node()->Position(), target->Position()) < pointToPointThreshold) {
        progressNum = (progressNum + 1) % Count(circuit->waypoints);
    }
    PutTargetOnWaypoint();
    Advance(1);
}

void WaypointProgressTracker::PutTargetOnWaypoint() {
    const Ref<SceneNode> waypoint = circuit->waypoints.at(progressNum);
    target->SetPose(waypoint->Position(), waypoint->WorldRotation());
}

void WaypointProgressTracker::Advance(float share) {
    progressPoint = circuit->PointAt(progressDistance);
    const Vec3 gap = progressPoint.position - Node()->Position();
    // A negative dot product means the point lies behind the plane along the route. With a gap of
    // 4, a share of 0.5 adds 2.
    if (Dot(gap, progressPoint.direction) < 0) progressDistance += gap.Length() * share;
}
