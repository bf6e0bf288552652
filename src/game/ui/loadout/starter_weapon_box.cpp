/*
 * Fills one box of the starter choice from a weapon and the unlock manager, and keeps the weapon
 * and its selector, so that a later press can hand the weapon back to that selector.
 */
#include "game/ui/loadout/starter_weapon_box.h"

#include "engine/base/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/unlocks/unlock_manager.h"

namespace UI::MainScreen::Popups {

DEFINE_TYPE(StarterWeaponBox) {
    FIELD(weaponImage).Required();
    FIELD(weaponName).Required();
    FIELD(priceText).Required();
    FIELD(bars);
    FIELD(pickButton).Required();
    OPERATION(OnPickWeaponClick);
}

void StarterWeaponBox::Fill(Ref<StarterWeaponSelector> selector,
                            std::shared_ptr<StarterWeaponSelector::WeaponItem> weapon) {
    const auto unlocks = Game::Cards::UnlockManager::Instance();
    weaponName->text = weapon->name;
    weaponImage->picture = weapon->weaponSprite;
    priceText->text = FormatNumber(unlocks->GetWeaponBuyPrice(*weapon).Price);
    bars.Show(*unlocks->GetWeaponStatTemplate(*weapon), weapon->type);
    WeaponBoxSelector = selector;
    // The move has to come last: the lines above still read through weapon, which is null after
    // it.
    WeaponData = std::move(weapon);
}

void StarterWeaponBox::SetPickButtonEnabled(bool value) { pickButton->interactable = value; }

}  // namespace UI::MainScreen::Popups
