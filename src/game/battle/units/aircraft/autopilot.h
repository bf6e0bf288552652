#pragma once

#include "engine/scene/component.h"

class FlightModel;

/// Steers a plane towards a point that wanders slowly to either side of its target.
class Autopilot : public Component {
    DECLARE_TYPE(Autopilot, Component);

public:
    /// Without one it lets go of the stick.
    Ref<SceneNode> target;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    Vec3 AimPoint() const;

    float maxClimbAngle = 25;
    float maxRollAngle = 55;
    /// Degrees of bank for each degree that the target lies to one side.
    float bankPerDegree = 2;
    /// The share of full stick for each degree of error.
    float sensitivity = 0.025f;
    /// The share by which each metre a second of speed strengthens the stick.
    float speedEffect = 0.005f;
    float wanderDistance = 8;
    float wanderSpeed = 0.15f;
    /// It keeps its wings level until it has first been this high.
    float takeOffHeight = 15;

    Ref<FlightModel> model;
    float wanderSeed = 0;
    bool hasTakenOff = false;
};
