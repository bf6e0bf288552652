#pragma once

#include <optional>

#include "engine/scene/component.h"

/// Moves its node by gravity and forces, with the solid colliders on and below it; the pose may still be written.
class RigidBody : public Component {
    DECLARE_TYPE(RigidBody, Component);

public:
    enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

    // Each of these may be read and written at any time.
    float mass = 1;
    bool useGravity = true;
    /// A kinematic body moves only when its node is moved, and still reports contacts.
    bool isKinematic = false;
    /// The share of the velocity that is lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.5f;
    /// Only writes to the node turn it.
    bool freezeRotation = false;
    Vec3 velocity;
    /// In radians a second, about the world's axes.
    Vec3 angularVelocity;
    float maxAngularSpeed = 7;

    /// Along the node's axes; the middle of its solid colliders until it is set.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local) { centerOfMass = local; }

    /// Forces are in world space, and add up until the next physics step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque) { pendingTorque += torque; }

private:
    friend class SimulatedBody;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<Vec3> centerOfMass;
    Vec3 pendingVelocity;
    Vec3 pendingTorque;
};
