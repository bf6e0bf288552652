/*
 * Keeps one record per weapon in the game data's list and tells from it whether a notice still
 * needs the player's attention. Weapon cards ask here before they light their icon and register
 * the notice once they are selected. A registration that changes the list makes the armory page,
 * if there is one, count its badges again.
 */
#include "game/ui/armory/armory_notification_registry.h"

#include "game/core/game_manager.h"
#include "game/ui/armory/armory_ui.h"

DEFINE_TYPE(ArmoryNotificationRegistry) {
    FIELD(ReadWeaponID);
    FIELD(LastReadNotificationType);
    FIELD(LastNotificationUpgradeLevel);
}

namespace UI::MainScreen::Armory {

bool ArmoryNotificationBubbleManager::CheckIfNotificationIsRead(int32_t weaponId,
                                                                ArmoryNotificationRegistry::ArmoryNotificationType type,
                                                                Game::Cards::UpgradeLevel currentWeaponUpgradeLevel) {
    const auto& records = Managers::GameManager::Instance()->gameData->armoryNotificationRegistries;
    // Null entries are skipped. The level must match exactly: with UpgradeBuyable read at the
    // current level, WeaponBuyable counts as read too, but after an upgrade both are unread again.
    return std::any_of(records.begin(), records.end(), [&](const auto& read) {
        return read && read->ReadWeaponID == weaponId && read->LastReadNotificationType >= type &&
               read->LastNotificationUpgradeLevel == currentWeaponUpgradeLevel;
    });
}

void ArmoryNotificationBubbleManager::RegisterReadNotification(int32_t weaponId,
                                                               ArmoryNotificationRegistry::ArmoryNotificationType type,
                                                               Game::Cards::UpgradeLevel currentWeaponUpgradeLevel) {
    auto& records = Managers::GameManager::Instance()->gameData->armoryNotificationRegistries;
    const ArmoryNotificationRegistry read{weaponId, type, currentWeaponUpgradeLevel};
    const auto known = std::find_if(records.begin(), records.end(),
                                    [&](const auto& record) { return record && record->ReadWeaponID == weaponId; });
    // Pairs compare the level first and the type second, so a higher level replaces the record
    // even with a lighter notice, while a lighter notice at the same level is dropped.
    if (known == records.end()) {
        records.push_back(std::make_shared<ArmoryNotificationRegistry>(read));
    } else if (std::pair(currentWeaponUpgradeLevel, type) >=
               std::pair((*known)->LastNotificationUpgradeLevel, (*known)->LastReadNotificationType)) {
        **known = read;
    } else {
        // The list is unchanged, so the badges need no recount.
        return;
    }
    if (const auto page = ArmoryUI::Instance()) page->CheckForNotifications();
}

}  // namespace UI::MainScreen::Armory
