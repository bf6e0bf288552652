/*
 * Late in each frame, puts the firing position on the seat at once but turns it only part of the
 * way, with desiredRotation carrying the smoothed angles between frames.
 */
#include "game/battle/player/player_movement_dampener.h"

namespace Player {

DEFINE_TYPE(PlayerMovementDampener) {
    FIELD(dampingStrength);
    FIELD(playerController).Required();
    FIELD(playerSeat).Required();
    OPERATION(Enable);
}

void PlayerMovementDampener::Enable(bool enable) {
    SetEnabled(enable);
    if (!enable) return;
    // Takes the seat's present angles afresh; otherwise the view would sweep round from wherever
    // it stood when last disabled.
    OnStart();
    playerController->SetEulerAngles(desiredRotation);
}

void PlayerMovementDampener::OnLateFrame() {
    const Vec3 seat = playerSeat->EulerAngles();
    const float share = Time::Delta() * dampingStrength;
    desiredRotation = {LerpAngle(desiredRotation.x, seat.x, share), LerpAngle(desiredRotation.y, seat.y, share), 0};
    playerController->SetPose(playerSeat->Position(), Rotation::Euler(desiredRotation));
}

}  // namespace Player
