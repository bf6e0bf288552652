/*
 * Offers the guns of the weapon-test scene to other weapon code. Creation collects the children of
 * the weapon spot and announces one of them together with the tripod. Later,
 * SetActiveWeaponInstance stores a gun handed to it and raises a second event with the same pair
 * of arguments.
 */
#include "game/devtools/test/weapon_test_manager.h"

#include "engine/scene/scenes.h"

namespace Player::WeaponSystem {

DEFINE_TYPE(WeaponTestManager) {
    // After the test controller, which must hear the announcement, and before the guns, which ask for that controller.
    type.CreationOrder(-50);
    FIELD(weaponSpot).Required();
    FIELD(tripod).Required();
    FIELD(weaponSwitchCooldown);
    FIELD(UsableWeapons).RunTime();
    FIELD(CurrentWeapon).RunTime();
    FIELD(PrimaryWeaponAvailable).RunTime();
    FIELD(SecondaryWeaponAvailable).RunTime();
    FIELD(IsWeaponOnReload).RunTime();
    FIELD(_isOnCoolDown).RunTime();
    OPERATION(OpenScene);
}

void WeaponTestManager::OpenScene() { Scenes::Load(SceneName); }

void WeaponTestManager::OnCreate() {
    Initialize();
    UsableWeapons = weaponSpot->Children();
    // An empty weapon spot still raises the event, with a null gun, so listeners must accept null.
    WeaponManagerInitialized->Raise(UsableWeapons.empty() ? nullptr : UsableWeapons.back(), tripod);
}

void WeaponTestManager::OnStart() { DamageMultiplier = FireRateMultiplier = 1; }

void WeaponTestManager::Initialize() { PrimaryWeaponAvailable = SecondaryWeaponAvailable = true; }

// CurrentWeapon must already hold a node with a Weapon on it, as both are dereferenced here.
Weapon::WeaponCategory WeaponTestManager::GetCurrentWeaponType() const {
    return CurrentWeapon->Get<Weapon>()->category;
}

Ref<Weapon> WeaponTestManager::FirstOf(Weapon::WeaponCategory category) const {
    for (const Ref<SceneNode>& gun : UsableWeapons) {
        if (const auto weapon = gun->Get<Weapon>(); weapon && weapon->category == category) return weapon;
    }
    return nullptr;
}

void WeaponTestManager::AddCoolDown(float time) {
    _isOnCoolDown = true;
    CallAfter(time, &WeaponTestManager::EndCooldown);
}

void WeaponTestManager::SetActiveWeaponInstance(Ref<SceneNode> weapon) {
    // Stored before the event, so a listener that asks for ActiveWeaponInstance gets the new gun.
    _activeWeaponInstance = weapon;
    NewWeaponInstanceLoaded->Raise(weapon, tripod);
}

}  // namespace Player::WeaponSystem
