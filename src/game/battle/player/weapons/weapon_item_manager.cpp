/*
 * Walks the profiles of one weapon type and returns the first one marked as chosen, or null if
 * there is none.
 */
#include "game/battle/player/weapons/weapon_item_manager.h"

#include "game/ui/framework/ui_data_mediator.h"

namespace Player::WeaponSystem::WeaponItemSystem {

DEFINE_TYPE(WeaponItemManager) {}

std::shared_ptr<WeaponItem> WeaponItemManager::GetChosenWeaponOfType(Kind type) const {
    for (const auto& profile : UIDataMediator::GetWeaponData(type, UIDataMediator::ItemLookupType::All)) {
        if (profile->chosen) return profile;
    }
    return nullptr;
}

}  // namespace Player::WeaponSystem::WeaponItemSystem
