/*
 * Turns the cabins a part of the way each frame, so that they lag behind what they follow.
 */
#include "game/battle/player/turret_cabins.h"

#include "game/battle/player/weapons/weapon_manager.h"

namespace Player::WeaponSystem {

DEFINE_TYPE(TurretCabinRotationController) { FIELD(rotationSpeed); }

// The cabin keeps still until this event has brought a weapon.
void TurretCabinRotationController::OnCreate() {
    WeaponManager::NewWeaponInstanceLoaded->Subscribe(this,
                                                      &TurretCabinRotationController::OnPlayerWeaponInstanceLoaded);
}

void TurretCabinRotationController::OnFrame() {
    if (!_playerWeaponTransform) return;
    // With a speed of 1 and a frame of 0.02 seconds, it covers 2% of the remaining angle.
    Node()->SetLocalRotation(
        Slerp(Node()->LocalRotation(), _playerWeaponTransform->LocalRotation(), Time::Delta() * rotationSpeed));
}

DEFINE_TYPE(AIPlaneTurretCabinRotationController) { FIELD(seatTransform).Required(); }

void AIPlaneTurretCabinRotationController::OnFrame() {
    // The gun only gates the motion here; the rotation comes from the seat.
    if (!_playerWeaponTransform) return;
    Node()->SetWorldRotation(
        Slerp(Node()->WorldRotation(), seatTransform->WorldRotation(), Time::Delta() * rotationSpeed));
}

}  // namespace Player::WeaponSystem
