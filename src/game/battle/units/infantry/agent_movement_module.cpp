/*
 * Starts a navigation agent along its cooked path or towards a point, sets its speed, and points a
 * turner at the next corner. MoveAgent tries again after a failure, while MoveAgentOnce just logs
 * it.
 */
#include "game/battle/units/infantry/agent_movement_module.h"

#include "game/battle/units/routes/route_rotation_module.h"

namespace {
constexpr float RetryDepth = 0.5f;
}

DEFINE_TYPE(AgentMovementModule) {
    // The soldiers' brains use their modules while they are created.
    type.CreationOrder(-10);
    type.Needs<NavigationAgent>();
}

bool AgentMovementModule::SetOff(Vec3 point, bool useCookedPath) {
    return useCookedPath ? _agent->SetPath(_cookedPath) : _agent->SetDestination(point);
}

void AgentMovementModule::MoveAgent(Vec3 point, bool useCookedPath) {
    if (SetOff(point, useCookedPath)) return;
    Log::Info(useCookedPath ? "Cooked Path Failed, Baking New Path" : "Generated Path Failed, Baking New Path");
    // Even a failed cooked path falls back to the point, lowered by half a unit: height 2 becomes
    // 1.5.
    _agent->SetDestination(point + Vec3::Down * RetryDepth);
}

void AgentMovementModule::MoveAgentOnce(Vec3 point, bool useCookedPath) {
    if (!SetOff(point, useCookedPath)) Log::Info("agent cant find path");
}

void AgentMovementModule::ChangeAgentSpeed(float speed) {
    _agent->speed = speed;
    // Rescales the present motion too, keeping its direction.
    _agent->velocity = _agent->velocity.Normalized() * speed;
}

void AgentMovementModule::FaceNextCorner(RouteRotationModule& turner) const {
    const Vec3 corner = SteeringTarget();
    if (corner != turner.TargetPosition()) turner.ChangeTarget(corner);
}
