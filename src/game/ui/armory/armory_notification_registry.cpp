#include "game/ui/armory/armory_notification_registry.h"

#include "game/core/game_manager.h"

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
    return std::any_of(records.begin(), records.end(), [&](const auto& read) {
        return read && read->ReadWeaponID == weaponId && read->LastReadNotificationType >= type &&
               read->LastNotificationUpgradeLevel == currentWeaponUpgradeLevel;
    });
}

}  // namespace UI::MainScreen::Armory
