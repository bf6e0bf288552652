/*
 * Compares a body's velocity with that of the frame before to report sharp changes, and shifts a
 * body's centre of mass once, on start.
 */
#include "game/core/behaviours/body_behaviours.h"

#include "engine/physics/rigid_body.h"

namespace {

// The comparison is strict: with a threshold of -5, a change of -6 passes, but -5 and 6 do not.
bool Passes(float change, float threshold) {
    return threshold == 0 || (threshold > 0 ? change > threshold : change < threshold);
}

}  // namespace

DEFINE_TYPE(VelocityChangeDetector) {
    type.Needs<RigidBody>();
    FIELD(thresholdVector);
    FIELD(onVelocityChange);
}

void VelocityChangeDetector::OnStart() { _oldVelocity = Get<RigidBody>()->velocity; }

void VelocityChangeDetector::OnFrame() {
    const Ref<RigidBody> body = Get<RigidBody>();
    const Vec3 change = body->velocity - _oldVelocity;
    // One axis that fails its test is enough to hold the event back.
    if (Passes(change.x, thresholdVector.x) && Passes(change.y, thresholdVector.y) &&
        Passes(change.z, thresholdVector.z)) {
        onVelocityChange.Raise();
    }
    _oldVelocity = body->velocity;
}

DEFINE_TYPE(CenterOfMassChanger) {
    type.Needs<RigidBody>();
    FIELD(centerOfMassOffset);
}

void CenterOfMassChanger::OnStart() {
    const Ref<RigidBody> body = Get<RigidBody>();
    body->SetCenterOfMass(body->CenterOfMass() + centerOfMassOffset);
}
