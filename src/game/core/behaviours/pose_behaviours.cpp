/*
 * Records the target's pose in a queue on each physics step and, once the wait is over, plays the
 * oldest one back.
 */
#include "game/core/behaviours/pose_behaviours.h"

DEFINE_TYPE(TransformMimic) {
    FIELD(target).Required();
    FIELD(mimicDelay);
}

void TransformMimic::OnPhysicsStep() {
    timer += Time::PhysicsStep;
    targetPoses.emplace_back(target->Position(), target->WorldRotation());
    if (timer < mimicDelay) {
        // Counting twice while it waits makes the lag half of `mimicDelay`.
        timer += Time::PhysicsStep;
        return;
    }
    Node()->SetPose(targetPoses.front().first, targetPoses.front().second);
    // One pose in and one out per step keeps the lag constant from here on.
    targetPoses.pop_front();
}

DEFINE_TYPE(RotateAroundTransform) { FIELD(rotationSpeed); }

DEFINE_TYPE(LookAtGlobalDown) {}
