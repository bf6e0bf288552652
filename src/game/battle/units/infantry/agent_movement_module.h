#pragma once

#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_agent.h"

class RouteRotationModule;

/// Walks a soldier of either side across the navigation mesh.
class AgentMovementModule : public Component {
    DECLARE_TYPE(AgentMovementModule, Component);

public:
    bool IsAgentEnabled() const { return _agent->IsEnabled(); }
    Vec3 SteeringTarget() const { return _agent->NextCorner(); }
    float AgentVelocity() const { return _agent->velocity.Length(); }

    void CookPath(Vec3 start, Vec3 end) { _cookedPath = Navigation::FindPath(start, end); }
    /// When the way is refused, tries again for a point a little lower.
    void MoveAgent(Vec3 point, bool useCookedPath);
    /// The allies' form, which stands still when the way is refused.
    void MoveAgentOnce(Vec3 point, bool useCookedPath);
    void StopAgent() { _agent->Halt(); }
    void DisableAgent() { _agent->SetEnabled(false); }
    void EnableAgent() { _agent->SetEnabled(true); }
    void WarpAgent(Vec3 point) { _agent->Warp(point); }
    void ChangeAgentSpeed(float speed);
    /// Points the turner at the next corner of the path, whenever that is a new one.
    void FaceNextCorner(RouteRotationModule& turner) const;

private:
    void OnCreate() override { _agent = Get<NavigationAgent>(); }
    bool SetOff(Vec3 point, bool useCookedPath);

    Ref<NavigationAgent> _agent;
    NavigationPath _cookedPath;
};
