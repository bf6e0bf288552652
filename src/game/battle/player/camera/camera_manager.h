#pragma once

#include "engine/render/camera.h"
#include "game/core/singleton.h"

class CameraNoise;
class PostProfile;
class PostVolume;
class VirtualCamera;

/// The hub of a scene's camera: which virtual camera is live, what is shown over it, and its look.
class CameraManager : public Singleton<CameraManager> {
    DECLARE_TYPE(CameraManager, Singleton<CameraManager>);

public:
    Ref<Camera> MainCamera() const { return mainCamera; }
    Ref<VirtualCamera> MainVirtualCamera() const { return mainVirtualCamera; }
    Ref<VirtualCamera> ActiveVirtualCamera() const { return activeVirtualCamera; }
    /// These two also make that camera's noise the active one.
    void SetMainVirtualCamera(Ref<VirtualCamera> camera);
    void SetActiveVirtualCamera(Ref<VirtualCamera> camera);

    void FreeVirtualCamera();
    void FollowObject(Ref<SceneNode> followObject);
    void SwapCamera(Ref<VirtualCamera> newCamera);
    void EnableUI(bool enable);
    /// Acts in the battle state only.
    void EnableCrosshair(bool enable);
    void ChangeCameraBackground(CameraClearMode type, Color color);

    enum class Look { SlowMotion, Scope };
    void ApplySlowmotionFX();
    void ApplyZoomScopeFX();
    /// Ends one look: the other shows if it is still on, else the scene's own profile.
    void ReturnToOriginalPostProcessFX(Look ended);

    Ref<CameraNoise> ActiveCameraNoise;
    Vec3 CurrentLookDirection;
    bool CrosshairEnabled = true;
    float DefaultWeaponFov = 50;
    Vec3 levelDependentCameraOffset;
    Ref<SceneNode> InitialFollow;

private:
    void OnCreate() override;
    void OnStart() override;
    void OverrideClipPlanes(Ref<VirtualCamera> camera) const;
    void ApplyLook(Look look);
    void ShowNewestLook();

    Ref<Camera> mainCamera;
    Ref<VirtualCamera> mainVirtualCamera;
    float nearClippingOverride = 0.1f;
    float farClippingOverride = 10000;
    std::shared_ptr<PostProfile> slowMotionVolumeProfile;
    std::shared_ptr<PostProfile> zoomScopeVolumeProfile;

    Ref<VirtualCamera> activeVirtualCamera;
    std::vector<Look> _looks;
    Ref<PostVolume> _currentVolume;
    std::shared_ptr<PostProfile> _originalProfile;
};
