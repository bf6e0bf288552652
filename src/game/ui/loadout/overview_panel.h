#pragma once

#include "game/ui/armory/armory_names.h"

namespace UI::MainScreen::Armory {

class ArmoryWeaponCard;

/// The chosen hero, the weapon that each loadout holds and the power-ups held, on one page.
class OverviewPanel : public Component {
    DECLARE_TYPE(OverviewPanel, Component);

public:
    void PullData();

private:
    void OnEnable() override { PullData(); }
    void GetHeroData();
    void GetWeaponData();
    void ListPowerups();

    Ref<Image> heroImage;
    Ref<Text> heroName;
    Ref<SceneNode> heroEffectsArea, powerupItemsArea;
    Template effectUiTemplate, powerupItemTemplate;
    Ref<ArmoryWeaponCard> machineGun, sniperRifle, antiAir;
};

/// Lists the power-ups that suit one type of weapon.
class PowerupLoadoutPanel : public Component {
    DECLARE_TYPE(PowerupLoadoutPanel, Component);

public:
    void PullData(WeaponItem::WeaponType type);

private:
    void OnEnable() override { PullData(listedType); }

    Ref<SceneNode> powerupItemsArea;
    Template powerupItemTemplate;
    WeaponItem::WeaponType listedType = WeaponItem::WeaponType::MachineGun;
};

}  // namespace UI::MainScreen::Armory
