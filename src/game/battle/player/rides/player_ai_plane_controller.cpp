/*
 * Launches the plane along its nose once, then only trims its velocity.
 */
#include "game/battle/player/rides/player_ai_plane_controller.h"

#include "engine/physics/rigid_body.h"

namespace Player::Vehicle {

DEFINE_TYPE(PlayerAIPlaneController) {
    type.Needs<RigidBody>();
    FIELD(InitialSpeed);
    FIELD(UseSpeedLimit);
    FIELD(SpeedLimit);
}

void PlayerAIPlaneController::OnStart() { Get<RigidBody>()->velocity = Node()->Forward() * InitialSpeed; }

void PlayerAIPlaneController::OnPhysicsStep() {
    if (!UseSpeedLimit) return;
    Vec3& velocity = Get<RigidBody>()->velocity;
    // Shortens the velocity but keeps its direction: a start at 30 with a limit of 20 drops to 20.
    velocity = ClampLength(velocity, SpeedLimit);
}

}  // namespace Player::Vehicle
