/*
 * Registers the weapon progress record's four fields with the engine's type system.
 */
#include "game/economy/unlocks/weapon_unlock_upgrade_state.h"

namespace Player::WeaponSystem {

DEFINE_TYPE(WeaponUnlockUpgradeState) {
    FIELD(WeaponID);
    FIELD(WeaponLockState);
    FIELD(WeaponBuyState);
    FIELD(UpgradeLevel);
}

}  // namespace Player::WeaponSystem
