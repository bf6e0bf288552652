/*
 * Fires a secondary weapon's round and then keeps asking for the primary gun. PullTrigger does it
 * all in one call: it counts the ammunition down, shoots, releases the trigger and starts the
 * repeated request.
 */
#include "game/battle/player/weapons/single_shot_weapon.h"

#include "engine/animation/animator.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/core/audio/vibration_manager.h"
#include "game/progression/statistics/statistics_manager.h"

namespace Player::WeaponSystem {

namespace {
constexpr float SwapBackDelay = 2;
}

DEFINE_TYPE(SingleShotWeapon) { FIELD(animator); }

void SingleShotWeapon::OnStart() {
    Weapon::OnStart();
    // Runs after the base class's start and shortens whatever duration stands by then to a third.
    RecoilDuration /= 3;
}

void SingleShotWeapon::PullTrigger() {
    // Checked before the inventory is touched, so a refused pull costs no ammunition.
    if (TriggerPulled || IsReloading() || BulletsInMagazine <= 0) return;
    // The stock is never taken below 0, and a count of 0 does not itself stop the shot.
    if (const auto inventory = Valdrake::Game::Inventory::Instance(); inventory->SecondaryAmmoPerRound > 0) {
        --inventory->SecondaryAmmoPerRound;
        Managers::StatisticsManager::Instance()->ChangeDeltaInteger("SecondaryAmmoSpent", 1);
    }
    Weapon::PullTrigger();
    ShootBullet();
    ReleaseTrigger();
    // The swap is refused while the weapon may not be used, so it is asked for until this gun is gone.
    CallEvery(SwapBackDelay, SwapBackDelay, &SingleShotWeapon::SwitchToMainWeapon);
}

void SingleShotWeapon::PlayHaptic() { VibrationManager::Instance()->HapticMedium(); }

void SingleShotWeapon::SwitchToMainWeapon() {
    if (const auto player = PlayerController::Instance()) player->SwitchBetweenWeapons(WeaponCategory::Primary);
}

}  // namespace Player::WeaponSystem
