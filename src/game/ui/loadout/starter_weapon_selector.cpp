/*
 * Builds a box for each starter weapon and settles the choice when a box reports its pick.
 * ListStarterWeapons must run first, since Pick works through the boxes it made. A pick grants and
 * charges for the gun only while no starter is unlocked or bought, but in either case the choice
 * is marked as made and saved.
 */
#include "game/ui/loadout/starter_weapon_selector.h"

#include "game/core/extensions.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loadout/loadout.h"
#include "game/ui/loadout/starter_weapon_box.h"
#include "game/ui/loadout/weapon_side_panel.h"

namespace UI::MainScreen::Popups {

using Game::Cards::UnlockManager;

DEFINE_TYPE(StarterWeaponSelector) {
    FIELD(starterWeaponsList).Required();
    FIELD(weaponsArea).Required();
    FIELD(weaponBoxPrefab).Required();
    OPERATION(ClosePopup);
}

void StarterWeaponSelector::ListStarterWeapons() {
    // A second call starts afresh; without this the old boxes would stay beside the new ones.
    Utilities::Extensions::DestroyAllChildren(weaponsArea);
    WeaponBoxes.clear();
    for (const auto& weapon : starterWeaponsList) {
        WeaponBoxes.push_back(Instantiate(weaponBoxPrefab, weaponsArea)->Get<StarterWeaponBox>());
        WeaponBoxes.back()->Fill(this, weapon);
    }
}

bool StarterWeaponSelector::IsEveryWeaponUntouched() const {
    return std::none_of(starterWeaponsList.begin(), starterWeaponsList.end(), [](const auto& weapon) {
        const auto state = UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*weapon);
        return state->IsUnlocked() || state->IsBought();
    });
}

void StarterWeaponSelector::Pick(const WeaponItem& weapon) {
    // The buttons go dead before the grant, so that a second press cannot pick another gun.
    for (const Ref<StarterWeaponBox>& box : WeaponBoxes) box->SetPickButtonEnabled(false);
    if (IsEveryWeaponUntouched()) {
        UnlockManager::Instance()->UnlockAndBuyWeapon(weapon);
        UIDataMediator::Instance()->DoCoinTransaction(
            ToInt(UnlockManager::Instance()->GetWeaponBuyPrice(weapon).Price));
        Armory::Loadout::GetLoadout(weapon.type)->ChosenWeaponID = weapon.id;
    }
    const auto progress = Game::Levels::LevelProgressManager::Instance();
    progress->starterWeaponSelected = true;
    progress->SaveLevelState();
    // Has to follow the change of ChosenWeaponID, because the panel finds its weapon through the
    // loadout.
    MainUI::WeaponSidePanel::Instance()->GetWeaponImageByLevelIndex(0);
    ClosePopup();
}

void StarterWeaponSelector::ClosePopup() { PopupManager::Instance()->ClosePopup(); }

}  // namespace UI::MainScreen::Popups
