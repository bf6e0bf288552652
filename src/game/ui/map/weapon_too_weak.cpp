/*
 * Shows the weapon chosen for the selected map level each time the popup is enabled, then either
 * just closes or also opens the armory at that weapon. The level comes from MissionSelector, whose
 * instance must exist by then.
 */
#include "game/ui/map/weapon_too_weak.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/player/weapons/weapon_requirement.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/loadout/loadout.h"
#include "game/ui/map/mission_selector.h"

DEFINE_TYPE(WeaponTooWeak) {
    FIELD(continueButton).Required();
    FIELD(weaponImage).Required();
    OPERATION(ClosePanel);
    OPERATION(ClosePanelAndOpenArmory);
}

void WeaponTooWeak::SetupPopup() {
    const int32_t index = UI::MainScreen::MainUI::MissionSelector::Instance()->SelectedMissionIndex();
    const auto level = Game::Levels::LevelProgressManager::Instance()->GetLevelByIndex(index);
    const int32_t chosen = WeaponRequirement::LevelToLoadout(*level)->ChosenWeaponID;
    // A negative choice falls back to weapon 0.
    weaponItem = Player::WeaponSystem::WeaponManager::GetWeaponByID(std::max(chosen, 0));
    // Without a weapon the previous picture stays.
    if (weaponItem) weaponImage->picture = Game::Cards::UnlockManager::Instance()->GetCurrentWeaponSprite(*weaponItem);
}

void WeaponTooWeak::OnDisable() {
    // Drops the listeners that others added, so they do not pile up when the popup is shown again.
    if (continueButton) continueButton->onClick.UnsubscribeAll();
}

void WeaponTooWeak::ClosePanel() { UI::MainScreen::Popups::PopupManager::Instance()->ClosePopup(); }

void WeaponTooWeak::ClosePanelAndOpenArmory() {
    ClosePanel();
    UIManager::Instance()->OpenArmoryAndGoToWeapon(weaponItem);
}
