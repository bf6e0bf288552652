/*
 * Keeps one weapon's shared stat template and its type next to a WeaponStatBars, whose Show takes
 * those two as its arguments.
 */
#pragma once

#include "game/ui/armory/showcase/weapon_stat_bars.h"

/// The statistic bars and the highlight of a weapon offer in the shop.
class OfferStatPanel : public Component {
    DECLARE_TYPE(OfferStatPanel, Component);

public:
    using WeaponType = Player::WeaponSystem::WeaponItemSystem::WeaponItem::WeaponType;

    void SetStatSliders(const std::string& secondaryDescription, bool descriptionOn);
    void StatPanelSetActive();
    void StartAnim();

    std::shared_ptr<Player::WeaponSystem::WeaponStatTemplate> offerWeaponStat;
    // Has to agree with offerWeaponStat, because WeaponStatBars::Show picks its ranges by this
    // type and not from the stats.
    WeaponType weaponType = WeaponType::MachineGun;

private:
    UI::MainScreen::Armory::WeaponStatBars statBars;
    Ref<SceneNode> sliderArea;
    Ref<Text> description, priceText;
    Ref<Image> buyImage;
    Ref<UiRect> weaponImage;
};
