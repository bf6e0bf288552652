#pragma once

#include "game/ui/armory/armory_names.h"

/// The row of one hero effect.
class HeroEffectUI : public Component {
    DECLARE_TYPE(HeroEffectUI, Component);

public:
    /// Replaces the children of `area` with a row for each of the hero's effects.
    static void List(const Player::HeroSystem::Hero& hero, const Template& row, Ref<SceneNode> area);

private:
    Ref<Image> effectIcon;
    Ref<Text> effectNameText;
};

namespace UI::MainScreen::Armory {

/// A hero's card in the loadout's carousel.
class ArmoryHeroCard : public Component {
    DECLARE_TYPE(ArmoryHeroCard, Component);

public:
    Ref<Image> heroImage;
    Ref<SceneNode> effectsRect;
};

/// A weapon's name, description and picture.
class ArmoryWeaponCard : public Component {
    DECLARE_TYPE(ArmoryWeaponCard, Component);

public:
    void Show(const WeaponItem& weapon);

private:
    Ref<Text> weaponName, weaponDescription;
    Ref<Image> weaponImage;
};

/// A power-up's icon with the number held.
class ArmoryItem : public Component {
    DECLARE_TYPE(ArmoryItem, Component);

public:
    /// Replaces the children of `area` with a card for each entry.
    static void List(const std::vector<InventoryTuple>& entries, const Template& card, Ref<SceneNode> area);

    void OnAddMoreButtonClick();

private:
    Ref<Image> itemIcon;
    Ref<Text> itemCountText;
};

/// A compact view of the cards and the price that a weapon's next step takes.
class ArmorySmallUpgradePanel : public Component {
    DECLARE_TYPE(ArmorySmallUpgradePanel, Component);

public:
    void SetWeaponLevel(int32_t currentCardCount, int32_t totalRequiredCard);

    Ref<Slider> upgradeUnlockProgressSlider;
    Ref<Text> upgradeUnlockText, priceText;
    Ref<Image> upgradeUnlockImage;
};

}  // namespace UI::MainScreen::Armory
