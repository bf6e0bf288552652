#include "game/ui/loadout/overview_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/player/weapons/weapon_item_manager.h"
#include "game/ui/armory/cards/card_views.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loadout/loadout.h"

namespace UI::MainScreen::Armory {

DEFINE_TYPE(OverviewPanel) {
    FIELD(heroImage).Required();
    FIELD(heroName).Required();
    FIELD(heroEffectsArea).Required();
    FIELD(effectUiTemplate).Required();
    FIELD(powerupItemsArea).Required();
    FIELD(powerupItemTemplate).Required();
    FIELD(machineGun).Required();
    FIELD(sniperRifle).Required();
    FIELD(antiAir).Required();
}

DEFINE_TYPE(PowerupLoadoutPanel) {
    FIELD(powerupItemsArea).Required();
    FIELD(powerupItemTemplate).Required();
    OPERATION(PullData);
}

void OverviewPanel::PullData() {
    GetHeroData();
    GetWeaponData();
    ListPowerups();
}

void OverviewPanel::GetHeroData() {
    const auto hero = UIDataMediator::Instance()->GetChosenHero();
    if (!hero) return;
    heroImage->picture = hero->heroSprite;
    heroName->SetText(hero->name);
    HeroEffectUI::List(*hero, effectUiTemplate, heroEffectsArea);
}

void OverviewPanel::GetWeaponData() {
    const auto weapons = Player::WeaponSystem::WeaponItemSystem::WeaponItemManager::Instance();
    if (const auto weapon = weapons->CurrentMachineGun()) machineGun->Show(*weapon);
    if (const auto weapon = weapons->CurrentSniperRifle()) sniperRifle->Show(*weapon);
    if (const auto weapon = weapons->CurrentAntiAir()) antiAir->Show(*weapon);
}

void OverviewPanel::ListPowerups() {
    ArmoryItem::List(UIDataMediator::Instance()->GetPowerupData(), powerupItemTemplate, powerupItemsArea);
}

void PowerupLoadoutPanel::PullData(WeaponItem::WeaponType type) {
    listedType = type;
    ArmoryItem::List(Loadout::GetPowerupsForWeaponType(type), powerupItemTemplate, powerupItemsArea);
}

}  // namespace UI::MainScreen::Armory
