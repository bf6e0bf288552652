#pragma once

#include "engine/scene/component.h"

/// Replays another node's movement with a lag.
class TransformMimic : public Component {
    DECLARE_TYPE(TransformMimic, Component);

    void OnPhysicsStep() override;

    Ref<SceneNode> target;
    float mimicDelay = 0;
    float timer = 0;
    std::deque<std::pair<Vec3, Rotation>> targetPoses;
};

/// Spins its node about its own forward axis.
class RotateAroundTransform : public Component {
    DECLARE_TYPE(RotateAroundTransform, Component);

    void OnPhysicsStep() override { Node()->Rotate({0, 0, rotationSpeed * Time::PhysicsStep}); }

    /// In degrees a second.
    float rotationSpeed = 0;
};

/// Keeps its node level, whatever its parent does.
class LookAtGlobalDown : public Component {
    DECLARE_TYPE(LookAtGlobalDown, Component);

    /// Only the tilt is taken away: the node keeps its heading.
    void OnFrame() override {
        Node()->SetWorldRotation(Rotation::FromTo(Node()->Up(), Vec3::Up) * Node()->WorldRotation());
    }
};
