/*
 * Gathers what the game asks of a body between physics steps: forces add up as a pending change of
 * velocity, which SimulatedBody takes over and clears. Enabling and disabling enter the component
 * in the current world and withdraw it.
 */
#include "engine/physics/rigid_body.h"

#include "engine/base/bounds.h"
#include "engine/physics/physics_world.h"

DEFINE_TYPE(RigidBody) {
    type.CreationOrder(-1000);
    FIELD(mass);
    FIELD(useGravity);
    FIELD(isKinematic);
    FIELD(drag);
    FIELD(angularDrag);
    FIELD(friction);
    FIELD(freezeRotation);
    FIELD(velocity);
    FIELD(angularVelocity);
    FIELD(maxAngularSpeed);
    FIELD(centerOfMass);
}

Vec3 RigidBody::CenterOfMass() const {
    if (centerOfMass) return *centerOfMass;
    // The middle of the box around the centers, not their average: 0, 1 and 4 along an axis give
    // 2.
    Bounds centers;
    for (const Ref<Collider>& collider : Node()->GetAllInChildren<Collider>())
        if (!collider->isTrigger && collider->Body() == this)
            centers.Include(Node()->DirectionToLocal(collider->WorldCenter() - Node()->Position()));
    return centers.IsEmpty() ? Vec3::Zero : centers.Center();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= mass;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) force *= Time::PhysicsStep;
    // Dividing by a zero mass gives infinity or NaN, which would spoil the whole sum, so it is
    // dropped.
    if (force.IsFinite()) pendingVelocity += force;
}

void RigidBody::OnEnable() { PhysicsWorld::Current->Add(*this); }

void RigidBody::OnDisable() {
    PhysicsWorld::Current->Remove(*this);
    pendingVelocity = pendingTorque = {};
}
