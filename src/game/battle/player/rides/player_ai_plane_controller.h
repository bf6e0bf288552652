#pragma once

#include "game/core/singleton.h"

namespace Player::Vehicle {

/// The plane that carries the player: it starts at speed, and may be held to a limit.
class PlayerAIPlaneController : public Singleton<PlayerAIPlaneController> {
    DECLARE_TYPE(PlayerAIPlaneController, Singleton<PlayerAIPlaneController>);

    void OnStart() override;
    void OnPhysicsStep() override;

    float InitialSpeed = 30;
    bool UseSpeedLimit = false;
    float SpeedLimit = 20;
};

}  // namespace Player::Vehicle
