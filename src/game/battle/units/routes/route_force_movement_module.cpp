/*
 * Caps the body's speed each frame, even while paused, and then, unless paused, adds one force
 * towards the target and one along the node's heading, each scaled by its own multiplier.
 */
#include "game/battle/units/routes/route_force_movement_module.h"

#include "engine/physics/rigid_body.h"

DEFINE_TYPE(RouteForceMovementModule) {
    FIELD(maxSpeed);
    FIELD(force);
    FIELD(forwardForceMultiplier);
    FIELD(targetForceMultiplier);
}

void RouteForceMovementModule::OnCreate() { _rb = Get<RigidBody>(); }

void RouteForceMovementModule::OnFrame() {
    _rb->velocity = ClampLength(_rb->velocity, maxSpeed);
    if (IsPaused()) return;
    _rb->AddForce((target - Node()->Position()).Normalized() * (force * targetForceMultiplier));
    _rb->AddForce(Node()->Forward() * (force * forwardForceMultiplier));
}
