#pragma once

#include "game/battle/player/weapons/weapon.h"
#include "game/core/cooldown.h"
#include "game/core/singleton.h"

namespace Player::WeaponSystem {

/// The weapon hub of the weapon-test scene: it offers the guns that the scene stands on its tripod.
class WeaponTestManager : public Singleton<WeaponTestManager> {
    DECLARE_TYPE(WeaponTestManager, Singleton<WeaponTestManager>);

public:
    /// The gun, and what it stands on.
    using WeaponTestHandler = Event<Ref<SceneNode>, Ref<SceneNode>>;
    /// Raised once, as the hub is created, with the last gun under the weapon spot.
    static inline PerRun<WeaponTestHandler> WeaponManagerInitialized;
    static inline PerRun<WeaponTestHandler> NewWeaponInstanceLoaded;
    /// Nothing swaps guns here.
    static inline PerRun<WeaponTestHandler> ActiveWeaponChanged;

    /// The scene of this hub.
    static constexpr const char* SceneName = "WeaponTestScene";
    /// Leaves whatever runs for the weapon-test scene.
    static void OpenScene();

    void Initialize();
    void ChangeWeapon() {}
    bool ChangeWeapon(int32_t) { return false; }
    Weapon::WeaponCategory GetCurrentWeaponType() const;
    bool IsCurrentWeaponPrimary() const { return GetCurrentWeaponType() == Weapon::WeaponCategory::Primary; }
    /// Null when no gun of the scene is of that category.
    Ref<Weapon> PrimaryWeaponPrefab() const { return FirstOf(Weapon::WeaponCategory::Primary); }
    Ref<Weapon> SecondaryWeaponPrefab() const { return FirstOf(Weapon::WeaponCategory::Secondary); }
    std::vector<Ref<SceneNode>> GetUsableWeapons() const { return {}; }
    void AddCoolDown(float time);

    Ref<SceneNode> ActiveWeaponInstance() const { return _activeWeaponInstance; }
    void SetActiveWeaponInstance(Ref<SceneNode> weapon);
    Ref<SceneNode> Tripod() const { return tripod; }

    std::vector<Ref<SceneNode>> UsableWeapons;
    Ref<SceneNode> CurrentWeapon;
    Ref<Weapon> PrimaryWeaponInstance, SecondaryWeaponInstance;
    float DamageMultiplier = 1, FireRateMultiplier = 1;
    bool PrimaryWeaponAvailable = false, SecondaryWeaponAvailable = false;
    bool IsWeaponOnReload = false;
    Utilities::Cooldown sniperBulletCamCooldown;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override { sniperBulletCamCooldown.Step(Time::PhysicsStep); }
    void EndCooldown() { _isOnCoolDown = false; }
    Ref<Weapon> FirstOf(Weapon::WeaponCategory category) const;

    Ref<SceneNode> weaponSpot, tripod;
    float weaponSwitchCooldown = 0;
    Ref<SceneNode> _activeWeaponInstance;
    bool _isOnCoolDown = false;
};

}  // namespace Player::WeaponSystem
