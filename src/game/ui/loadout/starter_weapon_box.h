/*
 * Declares a box that shows one gun and passes a press on to the selector that filled it. Fill
 * must come before the first press, because the press handler reads both references that Fill
 * stores.
 */
#pragma once

#include "game/ui/armory/showcase/weapon_stat_bars.h"
#include "game/ui/loadout/starter_weapon_selector.h"

class Button;
class Image;
class Text;

namespace UI::MainScreen::Popups {

/// One gun of the starter choice, with its price and statistics.
class StarterWeaponBox : public Component {
    DECLARE_TYPE(StarterWeaponBox, Component);

public:
    void Fill(Ref<StarterWeaponSelector> selector, std::shared_ptr<StarterWeaponSelector::WeaponItem> weapon);
    void SetPickButtonEnabled(bool value);
    void OnPickWeaponClick() { WeaponBoxSelector->Pick(*WeaponData); }

private:
    Ref<Image> weaponImage;
    Ref<Text> weaponName, priceText;
    Armory::WeaponStatBars bars;
    Ref<Button> pickButton;
    // Shared with the selector's list, not a copy of the weapon.
    std::shared_ptr<StarterWeaponSelector::WeaponItem> WeaponData;
    Ref<StarterWeaponSelector> WeaponBoxSelector;
};

}  // namespace UI::MainScreen::Popups
