#pragma once

#include "game/battle/units/routes/route_movement_module.h"

class RigidBody;

/// Pushes its body towards a target and along its own heading, up to a top speed.
class RouteForceMovementModule : public PausableMover {
    DECLARE_TYPE(RouteForceMovementModule, PausableMover);

public:
    float maxSpeed = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    float force = 0;
    float forwardForceMultiplier = 0;
    float targetForceMultiplier = 0;
    Ref<RigidBody> _rb;
};
