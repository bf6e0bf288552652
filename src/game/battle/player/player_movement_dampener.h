#pragma once

#include "engine/scene/component.h"

namespace Player {

/// Keeps the firing position on a moving seat, and softens the seat's turns.
class PlayerMovementDampener : public Component {
    DECLARE_TYPE(PlayerMovementDampener, Component);

public:
    void Enable(bool enable);

private:
    void OnStart() override { desiredRotation = playerSeat->EulerAngles().WithZ(0); }
    void OnLateFrame() override;

    float dampingStrength = 1;
    Ref<SceneNode> playerController;
    Ref<SceneNode> playerSeat;
    Vec3 desiredRotation;
};

}  // namespace Player
