/*
 * Trades the main camera for the binocular one when the raising animation has finished, and trades
 * back on closing. The binocular camera borrows the main camera's offset and look-at target, so
 * both face the same way.
 */
#include "game/battle/player/power_ups/binocular_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/weapons/weapon_manager.h"

namespace Player::PowerUpSystem {

DEFINE_TYPE(BinocularController) {
    FIELD(wieldAnimation).Required();
    FIELD(binocularCanvas).Required();
    FIELD(binocularModel).Required();
    FIELD(binocularCamera).Required();
}

Routine BinocularController::Raise(std::function<void()> callback) {
    // A normalised time of 1 means that the animation has played through once.
    co_await Until([this] { return wieldAnimation->NormalisedTime() >= 1; });
    const auto eye = CameraManager::Instance()->MainVirtualCamera();
    binocularModel->SetActive(false);
    eye->SetEnabled(false);
    binocularCamera->follow = WeaponSystem::WeaponManager::Instance()->CurrentWeapon;
    binocularCamera->followOffset = eye->followOffset;
    binocularCamera->lookAt = eye->lookAt;
    binocularCamera->SetEnabled(true);
    binocularCanvas->SetEnabled(true);
    // Comes last, so the caller finds the binocular view already on.
    callback();
}

void BinocularController::CloseBinoculars() {
    // Without this, a raise still waiting for its animation would switch the view over after the
    // binoculars were closed.
    StopAllRoutines();
    binocularCamera->SetEnabled(false);
    CameraManager::Instance()->MainVirtualCamera()->SetEnabled(true);
}

}  // namespace Player::PowerUpSystem
