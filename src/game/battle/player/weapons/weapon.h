#pragma once

#include "game/battle/player/weapons/weapon_contract.h"
#include "game/battle/units/damageable.h"

class Animator;
class AudioSource;
class Camera;
class CameraNoise;
class ImpulseSource;
class Material;
class NoiseProfile;
class ParticleSystem;
class Picture;
class Renderer;
class SoundClip;
class Tween;
class VirtualCamera;

namespace Player::AmmunitionSystem {
class Ammunition;
}

namespace Player::WeaponSystem {

class Scope;
class WeaponStatTemplate;
namespace WeaponItemSystem {
class WeaponItem;
}

/// What all of the player's guns share: statistics, magazine, reload, zoom, recoil and the firing of one shot.
class Weapon : public Component, public IWeapon {
    DECLARE_TYPE(Weapon, Component);

public:
    enum class ShootingMode { Auto, Burst, Single };
    enum class WeaponCategory { Primary, Secondary };

    static inline PerRun<bool> IsZoomedIn;
    static inline PerRun<Event<>> AmmoCountChanged;
    /// Raised with whether a reload is now under way.
    static inline PerRun<Event<bool>> WeaponReloading;

    /// Seconds between two shots.
    static float RPMtoRate(float rpm) { return 1 / (rpm / 60); }

    /// Takes the statistics of the saved upgrade level; it must come before the gun's first frame.
    virtual void Initialize(std::function<void()> initializedCallback = {});

    void PullTrigger() override;
    void ReleaseTrigger() override;
    void Reload(ReloadType type) override;
    bool ToggleZoom() final;
    bool HasTripodRequirement() const final { return requiresTripod; }
    Template TripodTemplate() const final { return weaponTripod; }
    void SwitchShootMode() override {}
    Vec2 TurningAngleLimits() const final { return turningAngleLimits; }
    void WeaponTurned(Rotation) override {}

    void ChangeZoom(bool zoom);
    /// Follows a button that zooms while it is held; during a reload the change waits for its end.
    void HoldZoom(bool held);
    /// Hands the gun the ammunition that was bought in battle.
    void UpdateAmmo();
    void ApplySkin();
    void ApplyEffectMaterial(const std::shared_ptr<Material>& material);
    void RemoveEffectMaterial(const std::shared_ptr<Material>& material);

    bool IsReloading() const { return isReloading; }
    const Template& LoadedAmmunition() const { return CurrentAmmunition; }
    float Damage() const;
    float RecoilForce() const;
    int32_t FireRate() const;
    int32_t MagazineSize() const;
    std::vector<Damageable::TargetType> DamageableTypes() const;

    std::string weaponName;
    std::shared_ptr<Picture> weaponIcon;
    std::shared_ptr<WeaponItemSystem::WeaponItem> weaponItem;
    WeaponCategory category = WeaponCategory::Primary;
    Ref<SceneNode> cameraRotationDampenerPivot;

    // For the armory's preview.
    std::vector<Ref<SceneNode>> partsToHideInPreview;
    float middlePivot = -0.33f;
    float pivotVerticalPosition = 0;
    bool useCustomPreviewCameraFOV = false;
    float customPreviewCameraFOV = 0;
    /// A gun on show leaves the camera and the battle's ammunition alone.
    bool ArmoryListingMode = false;

    std::shared_ptr<WeaponStatTemplate> UsedWeaponStatTemplate;
    int32_t BulletsInMagazine = 0;
    float ZoomMultiplier = 1;
    bool LockZoom = false;
    bool IsTestMode = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnQuit() override { IsAppClosing = true; }

    // One shot
    virtual bool ShootBullet();
    virtual void SpawnBullet();
    virtual void ActivateAmmo(Ref<SceneNode> ammo);
    virtual void ConsumeAmmo();
    virtual void PlayFireAnimation() {}
    virtual void PlaySoundFx();
    virtual void PlayVisualFx();
    virtual void PlayHaptic();
    virtual void ApplyRecoil();
    virtual void OnAmmoDestroyed() {}
    Ref<SceneNode> SpawnAmmoAt(Ref<SceneNode> point);
    /// Sends a projectile along the line of sight.
    void Launch(Ref<AmmunitionSystem::Ammunition> ammunition, float damage, Vec3 spread);
    Vec3 CreateRandomSpread() const;
    float ShotInterval() const { return RPMtoRate(static_cast<float>(FireRate())); }
    /// Fires on when the player still holds the fire button.
    static void ResumeHeldFire();

    // Zoom
    virtual void ZoomIn();
    virtual void ZoomOut();
    virtual void QueueZoom(bool zoom) { _willBeZoomedAfterReload = zoom; }
    static void TellHudZoomState(bool zoomed);
    void ReturnToMainCamera();

    // Reload
    virtual bool CanReload() const;
    virtual bool TakeBulletsFromInventory();
    virtual void DelayedReload();
    virtual void OnReloadComplete();
    virtual void PlayReloadAnimation(ReloadType type);
    virtual void PlayReloadFx();
    /// Tells the HUD and the weapon hub too.
    void SetIsReloading(bool value);
    /// Runs the "reload" clip of `animator` so that it fills the reload.
    void AnimateReload(Ref<Animator> animator, ReloadType type);
    void TriggerReloadClip(Ref<Animator> animator, float speed);
    static float ReloadClipLength(Ref<Animator> animator);

    /// A delayed call that takes real seconds, as long as the time scale stays as it is.
    template <class T>
    void CallAfterReal(float seconds, void (T::*method)()) {
        CallAfter(seconds * Time::Scale(), method);
    }

    std::vector<ShootingMode> availableShootingModes;
    Ref<SceneNode> bulletSpawnPoint;
    Ref<AudioSource> audioSourceOne;
    Ref<AudioSource> audioSourceTwo;
    std::shared_ptr<SoundClip> outOfAmmoSound;

    ShootingMode currentShootingMode = ShootingMode::Auto;
    bool TriggerPulled = false;
    int32_t ShotsFired = 0;
    Ref<SceneNode> CurrentBullet;
    Ref<Camera> MainCamera;
    float RecoilDuration = 0;
    bool _delayedReloadStarting = false;
    bool _willNotChangeCrosshairState = false;
    float EffectiveReloadTime = 0;
    float ReloadAnimationSpeedMultiplier = 1;

private:
    void SetUpBattleHud();
    void PlaceCamera();
    /// The bore lies below the eye, so a round must climb to meet the line of sight on its mark.
    Vec3 ZeroedFrom(Vec3 muzzle) const;
    void GetSettings();
    void CreateCameraShake();
    void ApplyCrosshairSpread();
    void RemoveRecoil();
    void RemoveAllRecoil();
    /// Turns the gun about one of the camera's axes, on top of whatever else turns it.
    Tween Kick(float degrees, Vec3 cameraAxis, float seconds);
    void BeginReload();
    void FakeReload();
    void OnReloadCameraShake();
    Routine PauseRoutine(std::vector<Ref<Animator>> animators);
    void UpdateMagazineInInventory();
    void UpdateSpentAmmoInInventory();
    bool IsPrimary() const { return category == WeaponCategory::Primary; }

    bool requiresTripod = false;
    Template weaponTripod;
    Vec2 turningAngleLimits;
    Ref<Scope> scope;
    std::shared_ptr<NoiseProfile> noiseProfile;
    float maxAmplitude = 0.5f;
    Vec2 recoilDirection{0, 1};
    bool multiDirectionalXRecoil = false;
    std::vector<Template> availableAmmunition;
    Vec3 followOffset;
    Vec3 aimOffset;
    bool disablesCrosshair = false;
    bool usesIronSightsInZoom = false;
    Ref<SceneNode> ironSight;
    Ref<VirtualCamera> ironSightCamera;
    Ref<VirtualCamera> reloadCamera;
    Ref<ImpulseSource> reloadImpulseSource;
    float reloadImpulseDelay = 0;
    std::shared_ptr<SoundClip> reloadSound;
    std::vector<std::shared_ptr<SoundClip>> singleShotSounds;
    Ref<ParticleSystem> muzzleFlashFx;
    std::vector<Ref<Renderer>> skinMaterialAppliesTo;

    bool isReloading = false;
    bool IsAppClosing = false;
    bool _willBeZoomedAfterReload = false;
    int32_t BulletsGoingInMagazine = 0;
    Template CurrentAmmunition;
    float CurrentCrosshairSpread = 1;
    float CrossHairSpreadFactor = 1;
    Ref<CameraNoise> IronsightShake;
    float _effectiveRecoil = 0;
    float _totalRecoilAngleApplied = 0;
    Vec2 _effectiveSpread;
    float ReloadAnimationDuration = 0;
    Ref<Animator> WeaponAnimator;
    float _bossDamageMultiplier = 1;
};

/// A tripod: it names the point on which the gun is mounted.
class WeaponBase : public Component {
    DECLARE_TYPE(WeaponBase, Component);

public:
    Ref<SceneNode> weaponSpot;
};

}  // namespace Player::WeaponSystem
