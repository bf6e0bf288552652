/*
 * Keeps count of the battle's ammunition and picks the power-ups that suit the level. A loaded
 * save resets the secondary supply, the power-ups and the spent counts, while a loaded weapon
 * fills the stores of its category from the level's supply. Reserves and magazines are counted
 * apart; the remainders cover both, and each time they are set they are copied to the statistics.
 */
#include "game/battle/player/inventory.h"

#include "game/battle/player/weapons/weapon.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/save/save_manager.h"
#include "game/devtools/range/shooting_range_controller.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"

namespace Valdrake::Game {

using ::Game::Levels::Level;
using ::Game::Levels::LevelProgressManager;
using Player::WeaponSystem::Weapon;
using Player::WeaponSystem::WeaponManager;
using PowerupType = Player::PowerUpSystem::IPowerUp::PowerupType;

namespace {

constexpr int32_t RangeRounds = 10000;

int32_t Take(int32_t& reserve, int32_t count) {
    // The result is never below zero nor above the reserve: 30 asked of 12 gives 12 and leaves 0,
    // and -5 gives 0.
    const int32_t taken = std::max(0, std::min(count, reserve));
    reserve -= taken;
    return taken;
}

/// A scene outside the campaign borrows the supplies of the first level.
std::shared_ptr<Level> SuppliedLevel() {
    const auto level = LevelProgressManager::Instance()->CurrentLevel();
    return level ? level : LevelProgressManager::Instance()->GetLevelByIndex(0);
}

}  // namespace

DEFINE_TYPE(PowerUpItem) {
    FIELD(type).Main();
    FIELD(Count);
}

DEFINE_TYPE(Inventory) {
    FIELD(_machineGunPowerups);
    FIELD(_sniperPowerups);
    FIELD(_antiAirPowerups);
    FIELD(_airToGroundPowerups);
    FIELD(PrimaryAmmo).RunTime();
    FIELD(primaryAmmoInMagazine).RunTime();
    FIELD(SpentPrimaryAmmo).RunTime();
    FIELD(SpentSecondaryAmmo).RunTime();
    FIELD(SecondaryAmmoPerRound).RunTime();
    FIELD(UsablePowerups).RunTime();
}

// Two lists are copies of others, which works because members are initialized in the order of
// their declaration. In the header, _machineGunPowerups must stay before _sniperPowerups, and
// _antiAirPowerups before _airToGroundPowerups.
Inventory::Inventory()
    : _machineGunPowerups{{PowerupType::TimeStopper}, {PowerupType::BombShower}, {PowerupType::ExplosiveAmmo}},
      _sniperPowerups(_machineGunPowerups),
      _antiAirPowerups{{PowerupType::TimeStopper}, {PowerupType::ExplosiveAmmo}},
      _airToGroundPowerups(_antiAirPowerups) {}

void Inventory::OnCreate() {
    // A second inventory goes before it subscribes to anything, so only one counts the rounds.
    if (!ClaimInstance()) return Destroy();
    Managers::SaveManager::SaveGameLoaded->Subscribe(this, &Inventory::Initialize);
    WeaponManager::NewWeaponInstanceLoaded->Subscribe(this, &Inventory::OnWeaponLoaded);
    SecondaryAmmoPerRound = WeaponManager::UsableSecondaryWeaponAmmo();
}

void Inventory::Initialize() {
    SecondaryAmmo = 1;
    SetRemainderSecondaryAmmo(SuppliedLevel()->SecondaryAmmo());
    UsablePowerups = PowerupsOfLevel();
    SpentPrimaryAmmo = SpentSecondaryAmmo = 0;
    // This is 0 until SetUpSecondary has stored the weapon's magazine size.
    SecondaryAmmoInMagazine = initialSecondaryAmmoInMagazine;
}

const std::vector<PowerUpItem>& Inventory::PowerupsOfLevel() const {
    switch (LevelProgressManager::Instance()->CurrentLevelType()) {
        case Level::LevelType::Antiair: return _antiAirPowerups;
        case Level::LevelType::Sniper: return _sniperPowerups;
        case Level::LevelType::MachineGun: break;
    }
    // Machine gun levels are split further by what is shot at and from where; a subtype not named
    // here gets the full machine gun list.
    switch (SuppliedLevel()->machineGunLevelSubType) {
        case Level::MachineGunLevelSubType::AirToGround: return _airToGroundPowerups;
        case Level::MachineGunLevelSubType::AirToAir: return _antiAirPowerups;
        default: return _machineGunPowerups;
    }
}

void Inventory::OnWeaponLoaded(Ref<SceneNode> weaponInstance) {
    const auto weapon = weaponInstance->Get<Weapon>();
    if (ShootingRangeController::IsOpen()) {
        // On the range, each weapon that loads gets fresh rounds, and a secondary weapon is
        // counted in the primary stores too.
        SetUpRange(weapon->MagazineSize());
    } else if (weapon->category == Weapon::WeaponCategory::Primary) {
        SetUpPrimary(weapon->MagazineSize());
    } else if (!std::exchange(_isInitializedSecondary, true)) {
        SetUpSecondary(weapon->MagazineSize());
    }
}

void Inventory::SetUpRange(int32_t magazineSize) {
    PrimaryAmmo = RangeRounds;
    primaryAmmoInMagazine = magazineSize;
    SetRemainderPrimaryAmmo(RangeRounds);
}

void Inventory::SetUpPrimary(int32_t magazineSize) {
    // The exchange returns the old flag, so only the first load fills the stores. Coming back to
    // the gun after a swap keeps the rounds that were left.
    if (!std::exchange(_isInitializedPrimary, true)) {
        PrimaryAmmo = SuppliedLevel()->PrimaryClipCount * magazineSize;
        // The remainder includes the magazine, so it is set before the magazine is filled from the
        // reserve. Three clips of 30 give a remainder of 90, then 30 in the magazine and 60 in
        // reserve.
        SetRemainderPrimaryAmmo(PrimaryAmmo);
        primaryAmmoInMagazine = TakePrimaryAmmoByCount(magazineSize);
    }
}

void Inventory::SetUpSecondary(int32_t magazineSize) {
    // The bonus is cleared as it is read, so it counts once. A supply of 3 with a bonus of 2 gives
    // 5; with a magazine of 1, the reserve is 4 and the remainder 5.
    const int32_t total = SuppliedLevel()->SecondaryAmmo() + std::exchange(ExtraSecondaryAmmoAddition, 0);
    initialSecondaryAmmoInMagazine = SecondaryAmmoInMagazine = magazineSize;
    SecondaryAmmo = total - magazineSize;
    SetRemainderSecondaryAmmo(total);
}

int32_t Inventory::TakePrimaryAmmoByCount(int32_t count) { return Take(PrimaryAmmo, count); }
int32_t Inventory::TakeSecondaryAmmoByCount(int32_t count) { return Take(SecondaryAmmo, count); }

void Inventory::SetRemainderPrimaryAmmo(int32_t rounds) {
    remainderPrimaryAmmo = rounds;
    Managers::StatisticsManager::Instance()->SetInteger("RemainderPrimaryAmmo", rounds);
}

void Inventory::SetRemainderSecondaryAmmo(int32_t rounds) {
    remainderSecondaryAmmo = rounds;
    Managers::StatisticsManager::Instance()->SetInteger("RemainderSecondaryAmmo", rounds);
}

// Sets both remainders to the values they have, just to write them to the statistics again.
void Inventory::UpdateRemainderAmmo() {
    SetRemainderPrimaryAmmo(remainderPrimaryAmmo);
    SetRemainderSecondaryAmmo(remainderSecondaryAmmo);
}

}  // namespace Valdrake::Game
