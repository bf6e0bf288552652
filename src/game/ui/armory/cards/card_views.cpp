/*
 * Fills the small read-only views of heroes, weapons and power-ups. Both List methods empty the
 * area, then create one copy of the template per entry and write to the component found on it. A
 * new call therefore replaces the old listing, and an empty input leaves an empty area.
 */
#include "game/ui/armory/cards/card_views.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/extensions.h"
#include "game/ui/framework/ui_manager.h"

using Utilities::Extensions::DestroyAllChildren;

DEFINE_TYPE(HeroEffectUI) {
    FIELD(effectIcon).Required();
    FIELD(effectNameText).Required();
}

void HeroEffectUI::List(const Player::HeroSystem::Hero& hero, const Template& row, Ref<SceneNode> area) {
    DestroyAllChildren(area);
    for (const auto& effect : hero.heroEffects) {
        // The template must carry a HeroEffectUI on its root, since the result is used unchecked.
        const auto view = Instantiate(row, area)->Get<HeroEffectUI>();
        view->effectIcon->picture = effect->effectIcon;
        view->effectNameText->SetText(effect->name);
    }
}

namespace UI::MainScreen::Armory {

DEFINE_TYPE(ArmoryHeroCard) {
    FIELD(heroImage).Required();
    FIELD(effectsRect).Required();
}

DEFINE_TYPE(ArmoryWeaponCard) {
    FIELD(weaponName).Required();
    FIELD(weaponDescription).Required();
    FIELD(weaponImage).Required();
}

DEFINE_TYPE(ArmoryItem) {
    FIELD(itemIcon).Required();
    FIELD(itemCountText).Required();
    OPERATION(OnAddMoreButtonClick);
}

// Only the slider is required, as it is the one part that SetWeaponLevel touches; the texts and
// the image are public for others to fill.
DEFINE_TYPE(ArmorySmallUpgradePanel) {
    FIELD(upgradeUnlockProgressSlider).Required();
    FIELD(upgradeUnlockText);
    FIELD(priceText);
    FIELD(upgradeUnlockImage);
    OPERATION(SetWeaponLevel);
}

void ArmoryWeaponCard::Show(const WeaponItem& weapon) {
    weaponName->SetText(weapon.name);
    weaponDescription->SetText(weapon.description);
    weaponImage->picture = weapon.weaponSprite;
}

void ArmoryItem::List(const std::vector<InventoryTuple>& entries, const Template& card, Ref<SceneNode> area) {
    DestroyAllChildren(area);
    // Each entry must point to an item. One with a count of zero still gets a card, showing 0.
    for (const InventoryTuple& entry : entries) {
        const auto view = Instantiate(card, area)->Get<ArmoryItem>();
        view->itemIcon->picture = entry.InventoryItem->Icon();
        view->itemCountText->SetText(std::to_string(entry.ItemCount));
    }
}

void ArmoryItem::OnAddMoreButtonClick() { UIManager::Instance()->OpenPowerupShop(); }

void ArmorySmallUpgradePanel::SetWeaponLevel(int32_t currentCardCount, int32_t totalRequiredCard) {
    // Turns the count into a share of the requirement: 3 of 12 cards set the slider to 0.25.
    upgradeUnlockProgressSlider->SetValue(
        InverseLerp(0, static_cast<float>(totalRequiredCard), static_cast<float>(currentCardCount)));
}

}  // namespace UI::MainScreen::Armory
