/*
 * Decides which gun the player holds and keeps the energy behind the secondary weapon. A change of
 * gun is announced through ActiveWeaponChanged with a template; the new instance is later handed
 * in through SetActiveWeaponInstance, which announces it in turn. Energy lives in the statistics,
 * not in a field, and the rounds that can be used are derived from it.
 */
#include "game/battle/player/weapons/weapon_manager.h"

#include "engine/audio/sound_clip.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/progression/ranks/ranked_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loadout/loadout.h"

namespace Player::WeaponSystem {

using Managers::StatisticsManager;

namespace {
constexpr std::string_view EnergyStatistic = "TotalSecondaryWeaponEnergy";
constexpr std::string_view SecondaryAmmoStatistic = "SecondaryAmmoInventory";
constexpr int32_t FullEnergy = 3;
}  // namespace

DEFINE_TYPE(WeaponManager) {
    FIELD(bossDamageMultiplier);
    FIELD(weaponReady);
    FIELD(bulletCamCooldownSeconds);
    FIELD(CurrentWeapon).RunTime();
    FIELD(DamageMultiplier).RunTime();
    FIELD(FireRateMultiplier).RunTime();
    FIELD(ExplosiveDamageActivated).RunTime();
    FIELD(IsWeaponOnReload).RunTime();
    OPERATION(SetSecondaryWeaponEnergy);
}

void WeaponManager::OnCreate() { sniperBulletCamCooldown = Utilities::Cooldown(bulletCamCooldownSeconds); }

void WeaponManager::OnPhysicsStep() { sniperBulletCamCooldown.Step(Time::PhysicsStep); }

void WeaponManager::Initialize() {
    WeaponManagerInitialized->Raise(PrimaryWeaponTemplate);
    StatisticsManager::Instance()->SetInteger(SecondaryAmmoStatistic, UsableSecondaryWeaponAmmo());
}

std::shared_ptr<WeaponItemSystem::WeaponItem> WeaponManager::GetWeaponByID(int32_t id) {
    for (const auto& profile : UIDataMediator::GetAllWeaponData(true)) {
        if (profile->id == id) return profile;
    }
    return nullptr;
}

// An unknown id, or the one already active, returns false and raises nothing.
bool WeaponManager::ChangeWeapon(int32_t id) {
    const auto profile = GetWeaponByID(id);
    if (id == _currentID || !profile) return false;
    // Stored before the event, so a listener that asks for the same gun again is refused.
    _currentID = id;
    ActiveWeaponChanged->Raise(profile->weaponTemplate);
    return true;
}

void WeaponManager::ChangeToSecondaryWeapon() {
    if (CanSwap()) ChangeWeapon(UI::MainScreen::Armory::Loadout::ChosenSecondaryWeaponID());
}

// The direct raise for a one-shot gun goes around ChangeWeapon, whose id check would refuse the
// same gun a second time.
void WeaponManager::ChangeToMainWeapon() {
    if (!CanSwap()) return;
    const auto main = PrimaryWeaponTemplate.Get<Weapon>();
    // On the practice range the main gun may be a one-shot weapon, which a fresh copy replaces.
    if (main->category == Weapon::WeaponCategory::Secondary) return ActiveWeaponChanged->Raise(PrimaryWeaponTemplate);
    ChangeWeapon(main->weaponItem->id);
}

void WeaponManager::SetActiveWeaponInstance(Ref<SceneNode> weapon) {
    _weaponGoInstance = weapon;
    NewWeaponInstanceLoaded->Raise(weapon);
}

void WeaponManager::UpdateWeaponAmmo() {
    // Either gun may be absent, so each is checked by itself.
    if (PrimaryWeaponInstance) PrimaryWeaponInstance->UpdateAmmo();
    if (SecondaryWeaponInstance) SecondaryWeaponInstance->UpdateAmmo();
}

bool WeaponManager::IsCurrentWeaponPrimary() const {
    // With no gun in hand the answer is false.
    return CurrentWeapon && CurrentWeapon->Get<Weapon>()->category == Weapon::WeaponCategory::Primary;
}

void WeaponManager::AddCoolDown(float time) {
    _isOnCoolDown = true;
    CallAfter(time, &WeaponManager::EndCooldown);
}

int32_t WeaponManager::SecondaryWeaponEnergy() { return StatisticsManager::Instance()->GetInteger(EnergyStatistic); }

void WeaponManager::SetSecondaryWeaponEnergy(int32_t energy) {
    StatisticsManager::Instance()->SetInteger(EnergyStatistic, energy);
}

bool WeaponManager::CanUseSecondaryWeapon() {
    return Managers::RankedManager::Instance()->GetCurrentRanked()._levelNo > 1;
}

// One point of energy is held back: 3 gives 2 rounds, 2 gives 1, and both 1 and 0 give none.
// Larger values still give 2.
int32_t WeaponManager::UsableSecondaryWeaponAmmo() { return Clamp(SecondaryWeaponEnergy() - 1, 0, FullEnergy - 1); }

void WeaponManager::AddSecondaryWeaponEnergy() {
    const int32_t energy = SecondaryWeaponEnergy();
    // Adds a point only from 0 to 2, so energy stops at 3 here.
    if (CanUseSecondaryWeapon() && energy >= 0 && energy < FullEnergy) SetSecondaryWeaponEnergy(energy + 1);
}

// Unlike the single step, this applies neither the rank condition nor the limit of 3;
// UsableSecondaryWeaponAmmo clamps when it reads.
void WeaponManager::AddSecondaryWeaponEnergy(int32_t count) {
    SetSecondaryWeaponEnergy(SecondaryWeaponEnergy() + count);
}

void WeaponManager::ClearSecondaryWeaponEnergy() {
    SetSecondaryWeaponEnergy(0);
    // The ammo statistic is a separate value that Initialize derived from the energy, so it has to
    // be cleared as well.
    StatisticsManager::Instance()->SetInteger(SecondaryAmmoStatistic, 0);
}

}  // namespace Player::WeaponSystem
