/*
 * Keeps track of which virtual camera is live, switches between cameras, and stacks the
 * post-processing looks laid over the scene. Looks are held in a list whose last entry is the one
 * shown, so slow motion and scope can overlap and end in either order. The scene's own profile is
 * saved when the first look begins and put back when the last one ends.
 */
#include "game/battle/player/camera/camera_manager.h"

#include "engine/render/cameras/camera_shake.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/post_volume.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/hud/crosshair_controller.h"
#include "game/battle/player/power_ups/time_stopper_without_pp.h"
#include "game/core/game_manager.h"
#include "game/ui/framework/canvas_hider.h"

namespace {
constexpr int32_t QualityWithoutPostProcessing = 1;
}

DEFINE_TYPE(CameraManager) {
    type.CreationOrder(-100);
    FIELD(mainCamera).Required();
    FIELD(mainVirtualCamera).Required();
    FIELD(nearClippingOverride);
    FIELD(farClippingOverride);
    FIELD(slowMotionVolumeProfile);
    FIELD(zoomScopeVolumeProfile);
    FIELD(levelDependentCameraOffset);
    FIELD(CrosshairEnabled).RunTime();
    OPERATION(SwapCamera);
    OPERATION(EnableUI);
    OPERATION(EnableCrosshair);
}

void CameraManager::OnCreate() {
    SetActiveVirtualCamera(mainVirtualCamera);
    CurrentLookDirection = mainVirtualCamera->Node()->Forward();
}

void CameraManager::OnStart() {
    // The first target is kept here because FreeVirtualCamera and FollowObject overwrite it on the
    // camera.
    InitialFollow = mainVirtualCamera->follow;
    OverrideClipPlanes(mainVirtualCamera);
}

void CameraManager::SetMainVirtualCamera(Ref<VirtualCamera> camera) {
    mainVirtualCamera = camera;
    // SetActiveVirtualCamera writes this field too, so whichever of the two ran last decides it.
    ActiveCameraNoise = camera->Get<CameraNoise>();
}

void CameraManager::SetActiveVirtualCamera(Ref<VirtualCamera> camera) {
    activeVirtualCamera = camera;
    ActiveCameraNoise = camera->Get<CameraNoise>();
}

void CameraManager::FreeVirtualCamera() { mainVirtualCamera->follow = nullptr; }

void CameraManager::FollowObject(Ref<SceneNode> followObject) { mainVirtualCamera->follow = followObject; }

void CameraManager::SwapCamera(Ref<VirtualCamera> newCamera) {
    // Swapping to the camera that is already active must not switch it off first.
    if (activeVirtualCamera && activeVirtualCamera != newCamera) activeVirtualCamera->SetEnabled(false);
    OverrideClipPlanes(newCamera);
    newCamera->SetEnabled(true);
    SetActiveVirtualCamera(newCamera);
}

void CameraManager::OverrideClipPlanes(Ref<VirtualCamera> camera) const {
    camera->nearClip = nearClippingOverride;
    camera->farClip = farClippingOverride;
}

void CameraManager::EnableUI(bool enable) {
    if (enable) {
        CanvasHider::Instance()->UnHide();
    } else {
        CanvasHider::Instance()->Hide();
    }
}

void CameraManager::EnableCrosshair(bool enable) {
    // Outside the battle state the call is dropped whole, and CrosshairEnabled keeps its old
    // value.
    if (!States::CombatState::IsCurrent()) return;
    // A missing crosshair is allowed for; the flag below is still updated.
    if (const auto crosshair = CrosshairController::Instance()) crosshair->SetMarkEnabled(enable);
    CrosshairEnabled = enable;
}

void CameraManager::ChangeCameraBackground(CameraClearMode type, Color color) {
    mainCamera->clearMode = type;
    mainCamera->backgroundColor = color;
}

void CameraManager::ApplySlowmotionFX() {
    ApplyLook(Look::SlowMotion);
    if (Managers::GameManager::Instance()->GetGraphicsValue()->Quality == QualityWithoutPostProcessing) {
        TimeStopperWithoutPP::Instance()->Enable2DTimeStopper();
    }
}

void CameraManager::ApplyZoomScopeFX() { ApplyLook(Look::Scope); }

void CameraManager::ApplyLook(Look look) {
    // The profile may be saved only while no look is on, or a look's own profile would be taken
    // for the scene's and stay for good.
    if (_looks.empty()) {
        _currentVolume = Scenes::Find<PostVolume>();
        if (_currentVolume) _originalProfile = _currentVolume->profile;
    }
    // Erasing first keeps each look in the list once, so applying one again just moves it to the
    // top and a single ending removes it.
    std::erase(_looks, look);
    _looks.push_back(look);
    ShowNewestLook();
}

void CameraManager::ReturnToOriginalPostProcessFX(Look ended) {
    // Ending a look that is not on changes nothing, so callers need not check first.
    if (std::erase(_looks, ended) == 0) return;
    ShowNewestLook();
    if (ended == Look::SlowMotion) TimeStopperWithoutPP::Instance()->Disable2DTimeStopper();
}

void CameraManager::ShowNewestLook() {
    if (!_currentVolume) return;
    if (_looks.empty()) {
        _currentVolume->profile = _originalProfile;
    } else {
        // If scope is applied over slow motion, ending the scope brings slow motion back, while
        // ending slow motion first leaves the scope showing.
        _currentVolume->profile = _looks.back() == Look::Scope ? zoomScopeVolumeProfile : slowMotionVolumeProfile;
    }
}
