#pragma once

#include "game/battle/player/weapons/weapon_item.h"
#include "game/core/states/modal_panel.h"

namespace UI::MainScreen::Armory {

/// The armory page.
class ArmoryUI : public ModalPanel {
    DECLARE_TYPE(ArmoryUI, ModalPanel);

public:
    void OpenTab(int32_t /*tabIndex*/) {}
    void GoToWeapon(const std::shared_ptr<Player::WeaponSystem::WeaponItemSystem::WeaponItem>& /*weapon*/) {}
};

}  // namespace UI::MainScreen::Armory
