/*
 * Defines one weapon's progress as three separate values: lock, purchase and upgrade level. A new
 * record starts locked, unbought and at Level1.
 */
#pragma once

#include "engine/data/type.h"

namespace Game::Cards {
enum class LockState { Locked, Unlocked };
enum class BuyState { Bought, Unbought };
enum class UpgradeLevel { Level1, Level2, Level3 };
}  // namespace Game::Cards

namespace Player::WeaponSystem {

/// How far the player has come with one weapon.
struct WeaponUnlockUpgradeState {
    DECLARE_RECORD(WeaponUnlockUpgradeState);

    bool IsUnlocked() const { return WeaponLockState == Game::Cards::LockState::Unlocked; }
    bool IsBought() const { return WeaponBuyState == Game::Cards::BuyState::Bought; }
    // The comparison relies on the enumerators being declared in rising order, so a level added
    // after Level3 would also count as fully upgraded.
    bool IsFullyUpgraded() const { return UpgradeLevel >= Game::Cards::UpgradeLevel::Level3; }

    int32_t WeaponID = 0;
    Game::Cards::LockState WeaponLockState = Game::Cards::LockState::Locked;
    Game::Cards::BuyState WeaponBuyState = Game::Cards::BuyState::Unbought;
    Game::Cards::UpgradeLevel UpgradeLevel = Game::Cards::UpgradeLevel::Level1;
};

}  // namespace Player::WeaponSystem
