#pragma once

#include "game/economy/unlocks/weapon_unlock_upgrade_state.h"

/// The weightiest notice that the player has read about one weapon, and at which upgrade level.
struct ArmoryNotificationRegistry {
    DECLARE_RECORD(ArmoryNotificationRegistry);
    enum class ArmoryNotificationType { WeaponUnlockable, WeaponBuyable, UpgradeUnlockable, UpgradeBuyable };

    int32_t ReadWeaponID = 0;
    ArmoryNotificationType LastReadNotificationType = ArmoryNotificationType::WeaponUnlockable;
    Game::Cards::UpgradeLevel LastNotificationUpgradeLevel = Game::Cards::UpgradeLevel::Level1;
};

namespace UI::MainScreen::Armory {

/// Remembers which of the armory's notices the player has read.
class ArmoryNotificationBubbleManager {
public:
    /// Reading a notice counts every lighter one of that level as read.
    static bool CheckIfNotificationIsRead(int32_t weaponId, ArmoryNotificationRegistry::ArmoryNotificationType type,
                                          Game::Cards::UpgradeLevel currentWeaponUpgradeLevel);
    /// A weapon's record only moves up: to a weightier notice, or to a higher level.
    static void RegisterReadNotification(int32_t weaponId, ArmoryNotificationRegistry::ArmoryNotificationType type,
                                         Game::Cards::UpgradeLevel currentWeaponUpgradeLevel);
};

}  // namespace UI::MainScreen::Armory
