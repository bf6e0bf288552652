/*
 * Registers the agent's fields and passes its requests to the current crowd, which does the
 * planning and moving; requests made while it is not running are refused before they get there.
 */
#include "engine/navigation/navigation_agent.h"

#include "engine/navigation/crowd.h"

DEFINE_TYPE(NavigationAgent) {
    type.CreationOrder(-1000);
    FIELD(speed);
    FIELD(acceleration);
    FIELD(radius);
    FIELD(velocity).RunTime();
    OPERATION(SetDestination);
}

bool NavigationAgent::SetDestination(Vec3 point) { return IsRunning() && Crowd::Current->Send(*this, point); }

bool NavigationAgent::SetPath(const NavigationPath& path) {
    return !path.corners.empty() && SetDestination(path.corners.back());
}

void NavigationAgent::ClearPath() { destination.reset(); }

void NavigationAgent::Halt() {
    ClearPath();
    velocity = {};
}

bool NavigationAgent::Warp(Vec3 point) {
    // Must come before the move, or `Settle` would plan the old destination again from the new
    // place.
    Halt();
    Node()->SetPosition(point);
    return IsOnMesh();
}

bool NavigationAgent::IsOnMesh() { return IsRunning() && Crowd::Current->Settle(*this); }

void NavigationAgent::OnEnable() { Crowd::Current->Add(*this); }

void NavigationAgent::OnDisable() {
    Halt();
    Crowd::Current->Remove(*this);
}
