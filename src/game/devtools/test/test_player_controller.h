#pragma once

#include "engine/input/input.h"
#include "game/battle/player/weapons/weapon_contract.h"
#include "game/core/settings/common_settings.h"

class AnalyticButton;
class AudioSource;
class Camera;
class Image;
class SoundClip;
class TriggerButton;
class VirtualCamera;

namespace Player {

/// The firing position of the weapon-test scene, where a gun on its tripod aims and fires freely; its presence is how
/// the rest of the game knows that scene.
class TestPlayerController : public Component, public HasInstance<TestPlayerController> {
    DECLARE_TYPE(TestPlayerController, Component);

public:
    using ControlMode = ::ControlMode;

    void UpdateSettings();
    void PullTrig();
    void ReleaseTrig();
    void ToggleZoom();
    void Reload();
    void SwitchShootMode();
    void Change();
    void SetAngleLimits(Vec2 limits);
    void SetCursorLock(bool value);
    void UpdateCursorLock();
    void HideWeapon();
    void ShowWeapon();
    void ShowDamageEffect(bool playSound);
    /// Builds that gun where the current one stands, and makes it the active one.
    void OnWeaponChange(const Template& weapon);

    bool CanUseWeapon() const { return _canUseWeapon; }
    /// Also releases the trigger.
    void SetCanUseWeapon(bool value);

    Ref<WeaponSystem::IWeapon> CurrentWeapon;
    bool IsTriggerBeingPulled = false;
    float lastRotX = 0, lastRotY = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void BindHudButtons();
    void OnWeaponManagerLoaded(Ref<SceneNode> weapon, Ref<SceneNode> tripodObj);
    void Register(Ref<SceneNode> weapon);
    void CalculateAngleLimits();
    void TurnWeapon();
    void Pan();
    void Joystick();
    void Mouse();
    void SetWeaponShown(bool shown);
    float TouchSensitivity() const { return _isZoomedIn ? sensitivity / zoomMultiplier : sensitivity; }

    ControlMode defaultControlMode = ControlMode::Mouse;
    Ref<Image> damageImage;
    std::shared_ptr<SoundClip> damageSound;
    Ref<SceneNode> _weaponSpot;
    Ref<TriggerButton> _triggerBtnLeft;

    float sensitivity = 1, zoomMultiplier = 1;
    Vec2 turningAngleLimits;
    float _starterXeuler = 0, _angleLimitXoffset = 0;
    /// Worked out as in a battle, but the aim here is free.
    float _rotationYaxisMin = 0, _rotationYaxisMax = 0, _rotationXaxisMin = 0, _rotationXaxisMax = 0;

    Ref<SceneNode> _activeWeaponInstance, _weaponTransform;
    float _rotXAxis = 0, _rotYAxis = 0;
    ControlMode _currentControlMode = ControlMode::Mouse;
    bool _lockCursor = false, _cursorLocked = false, _isZoomedIn = false;
    TouchPhase _previousTouchPhase = TouchPhase::Ended;
    Vec2 _normalizedDeltaPos, _screenSize;
    bool _canUseWeapon = true;

    Ref<Camera> _playerCameraTransform;
    Ref<VirtualCamera> _mainVcam;
    Ref<AudioSource> _playerAudioSource;
    Ref<TriggerButton> _triggerBtn;
    Ref<AnalyticButton> _reloadBtn, _modeSwitchBtn, _zoomBtn;
};

}  // namespace Player
