#pragma once

#include "game/core/cooldown.h"
#include "game/core/singleton.h"

class SoundClip;

namespace Player::WeaponSystem {

class Weapon;
namespace WeaponItemSystem {
class WeaponItem;
}

/// The battle's weapon hub: which guns exist, which is active, and what the power-ups do to them.
class WeaponManager : public Singleton<WeaponManager> {
    DECLARE_TYPE(WeaponManager, Singleton<WeaponManager>);

public:
    /// The battle's primary gun is known.
    static inline PerRun<Event<Template>> WeaponManagerInitialized;
    /// A swap asks for another gun.
    static inline PerRun<Event<Template>> ActiveWeaponChanged;
    /// A gun was built and is now the active one.
    static inline PerRun<Event<Ref<SceneNode>>> NewWeaponInstanceLoaded;
    static inline PerRun<bool> NoOverheatActive;
    static inline PerRun<bool> NoReloadActive;

    /// Null when no profile has that id.
    static std::shared_ptr<WeaponItemSystem::WeaponItem> GetWeaponByID(int32_t id);

    static int32_t SecondaryWeaponEnergy();
    static void SetSecondaryWeaponEnergy(int32_t energy);
    static bool CanUseSecondaryWeapon();
    static int32_t UsableSecondaryWeaponAmmo();
    /// The reward for a cleared stage.
    static void AddSecondaryWeaponEnergy();
    /// Knows no limit.
    static void AddSecondaryWeaponEnergy(int32_t count);
    static void ClearSecondaryWeaponEnergy();

    /// Announces PrimaryWeaponTemplate, which the player controller then builds.
    void Initialize();
    /// False when that gun is the current one.
    bool ChangeWeapon(int32_t id);
    void ChangeToSecondaryWeapon();
    void ChangeToMainWeapon();
    void UpdateWeaponAmmo();
    bool IsCurrentWeaponPrimary() const;
    void AddCoolDown(float time);

    Ref<SceneNode> ActiveWeaponInstance() const { return _weaponGoInstance; }
    void SetActiveWeaponInstance(Ref<SceneNode> weapon);

    float bossDamageMultiplier = 1;
    std::shared_ptr<SoundClip> weaponReady;
    Utilities::Cooldown sniperBulletCamCooldown;

    Template PrimaryWeaponTemplate;
    Ref<SceneNode> CurrentWeapon;
    Ref<Weapon> PrimaryWeaponInstance;
    Ref<Weapon> SecondaryWeaponInstance;
    float DamageMultiplier = 1;
    float FireRateMultiplier = 1;
    bool ExplosiveDamageActivated = false;
    bool IsWeaponOnReload = false;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    bool CanSwap() const { return !_isOnCoolDown && !IsWeaponOnReload; }
    void EndCooldown() { _isOnCoolDown = false; }

    float bulletCamCooldownSeconds = 0;
    Ref<SceneNode> _weaponGoInstance;
    int32_t _currentID = 0;
    bool _isOnCoolDown = false;
};

}  // namespace Player::WeaponSystem
