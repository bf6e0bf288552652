/*
 * Declares the component that stands between the player's input and the mounted gun. Presses
 * arrive through public methods, while the arithmetic of aiming is left to a WeaponAim held by
 * value. A weapon swap takes time, so the wanted category waits in an optional while the swap
 * animation runs. Other code finds the controller through Instance(), as PlayerManagerSingleton
 * does when it starts.
 */
#pragma once

#include "game/battle/player/weapon_aim.h"
#include "game/battle/player/weapons/weapon.h"

// Declared at global scope on purpose: inside Player the same line would name a different class.
// The bare declaration is enough because Image is used here only through a Ref.
class Image;

namespace Player {

/// The player's firing position: it mounts the gun, turns it, and passes the player's presses on to it.
class PlayerController : public Component, public HasInstance<PlayerController> {
    DECLARE_TYPE(PlayerController, Component);

public:
    using ControlMode = ::ControlMode;
    enum class TimeMode { Scaled, Unscaled };
    enum class TimeSpeed { Normal, SlowMotion };

    // Static, so it belongs to no single controller and can be read when none exists.
    static inline PerRun<TimeSpeed> TimeFlow{TimeSpeed::Normal};

    void PullTrig();
    void ReleaseTrig();
    void ToggleZoom();
    void Reload();
    void SwitchShootMode();

    void SwitchBetweenWeapons(WeaponSystem::Weapon::WeaponCategory category);
    /// The two events of the swap animation.
    void SwapToQueuedWeapon();
    void SetLookPointsBack();
    // True exactly while a category is queued. Whatever ends a swap has to empty the optional, or
    // the controller goes on reporting a swap.
    bool IsSwapping() const { return _queuedWeaponSwitch.has_value(); }

    void UpdateSettings();
    void HideWeapon();
    void ShowWeapon();
    void SetAngleLimits(Vec2 limits);
    // PlayerManagerSingleton calls this for hits taken by the player's own hit points, not for
    // those that the vehicle absorbs.
    void ShowDamageEffect(bool playSound);
    void SetCursorLock(bool locked);
    void UpdateCursorLock();

    bool CanUseWeapon() const { return _canUseWeapon; }
    /// Also releases the trigger.
    void SetCanUseWeapon(bool value);
    /// 1 unless zoomed.
    float Magnification() const;
    /// The same zoomed in or out.
    float DegreesPerMousePixel() const { return aim.DegreesPerMousePixel(); }

    Ref<SceneNode> ActiveWeaponTransform() const { return _activeWeaponInstance; }
    Ref<WeaponSystem::Weapon> CurrentWeaponComponent() const { return _weaponComponent; }

    // Typed as the interface, while CurrentWeaponComponent() gives the concrete Weapon; a change
    // of gun has to keep the two in step.
    Ref<WeaponSystem::IWeapon> CurrentWeapon;
    Ref<SceneNode> tripod;
    bool IsTriggerBeingPulled = false;
    TimeMode UpdateMode = TimeMode::Scaled;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void BindHudButtons();
    void CalculateAngleLimits();
    void TurnWeapon();
    void ReadMouseButtonsAndKeys();
    void HoldZoom(bool held);
    bool AcceptsPresses() const;
    bool WeaponAtHand() const;

    void OnWeaponManagerLoaded(const Template& weaponTemplate);
    void OnWeaponChange(const Template& weaponTemplate);
    void Mount(const Template& weaponTemplate);
    void SetActiveWeaponVars();
    void SetFollowPoint();
    void CreateLookPoint();
    void SetWeaponShown(bool shown);

    float screenDragablePercentage = 0.6f;
    Ref<Image> damageImage;
    std::vector<std::shared_ptr<SoundClip>> damageSounds;
    Template defaultTripod;
    Template cameraRotationDampener;
    Ref<SceneNode> staticLookPoint;
    Ref<SceneNode> staticFollowPoint;
    Ref<Animator> animator;
    Ref<SceneNode> gimball;

    WeaponAim aim;
    Vec2 turningAngleLimits;
    float _starterXeuler = 0;
    float _angleLimitXoffset = 0;
    bool _canUseWeapon = true;
    bool _lockCursor = false;
    bool _cursorLocked = true;
    bool _zoomButtonHeld = false;

    Ref<VirtualCamera> _mainVcam;
    Ref<SceneNode> _weaponSpot;
    Ref<SceneNode> _activeWeaponInstance;
    Ref<WeaponSystem::Weapon> _weaponComponent;
    Ref<SceneNode> _lookPoint;
    /// The target of the swap under way.
    std::optional<WeaponSystem::Weapon::WeaponCategory> _queuedWeaponSwitch;
};

}  // namespace Player
