/*
 * Swaps the player's view between the main virtual camera and the scope's own. Raising aims and
 * enables the scope camera and hides the crosshair; the overlay step then shows the canvas, marks
 * the gun as zoomed and narrows the view. Lowering switches off the scope camera, its effects and
 * the canvas.
 */
#include "game/battle/player/weapons/telescopic_sight.h"

#include "engine/animation/tween.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/weapons/weapon.h"

namespace Player::WeaponSystem {

namespace {
constexpr float SightingDistance = 1000;
constexpr float PunchSeconds = 0.5f;
constexpr int32_t PunchVibrato = 5;
constexpr float PunchElasticity = 2;
}  // namespace

void TelescopicSight::RaiseScope() {
    const auto rig = CameraManager::Instance();
    const auto eye = rig->MainVirtualCamera();
    // Aiming at a point 1000 units along the eye's line of sight makes both cameras look at the
    // same distant spot, wherever the scope camera is mounted.
    scopeCamera->Node()->LookAt(eye->Node()->Position() + eye->Node()->Forward() * SightingDistance, eye->Node()->Up());
    eye->SetEnabled(false);
    scopeCamera->SetEnabled(true);
    rig->EnableCrosshair(false);
    _scopeRaised = true;
}

void TelescopicSight::ShowScopeOverlay(float magnification) {
    const auto rig = CameraManager::Instance();
    rig->ApplyZoomScopeFX();
    zoomedViewCanvas->SetEnabled(true);
    Tween::CompleteAll(scopeViewImage);
    Tween::Punch(AnglesOf(scopeViewImage), _vibratoForce, PunchSeconds, PunchVibrato, PunchElasticity);
    Weapon::IsZoomedIn = true;
    // A default of 60 at magnification 4 gives 15; the magnification must not be zero.
    scopeCamera->fieldOfView = rig->DefaultWeaponFov / magnification;
}

void TelescopicSight::LowerScope() {
    const auto rig = CameraManager::Instance();
    _scopeRaised = false;
    scopeCamera->SetEnabled(false);
    rig->ReturnToOriginalPostProcessFX(CameraManager::Look::Scope);
    zoomedViewCanvas->SetEnabled(false);
}

}  // namespace Player::WeaponSystem
