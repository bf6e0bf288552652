/*
 * Fills two read-only pages from the player's current choices. The overview reads the hero, the
 * three loadouts and the power-ups afresh each time it is enabled, while the other panel lists
 * only the power-ups that suit one weapon type.
 */
#include "game/ui/loadout/overview_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/player/weapons/weapon_manager.h"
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
    // Without a chosen hero the picture, name and effects stay as they were.
    if (!hero) return;
    heroImage->picture = hero->heroSprite;
    heroName->SetText(hero->name);
    HeroEffectUI::List(*hero, effectUiTemplate, heroEffectsArea);
}

void OverviewPanel::GetWeaponData() {
    using enum WeaponItem::WeaponType;
    // What the loadouts hold is what the next battles are fought with; a machine gun never chosen is the first one.
    const auto show = [](ArmoryWeaponCard& card, WeaponItem::WeaponType type) {
        // Turns the -1 of an unchosen machine gun into 0, the same id that a battle falls back to;
        // a sniper choice of 2 stays 2.
        const int32_t chosen = std::max(0, Loadout::GetLoadout(type)->ChosenWeaponID);
        // An id that finds no weapon leaves the card as it is.
        if (const auto weapon = Player::WeaponSystem::WeaponManager::GetWeaponByID(chosen)) card.Show(*weapon);
    };
    show(*machineGun, MachineGun);
    show(*sniperRifle, SniperRifle);
    show(*antiAir, AntiAir);
}

void OverviewPanel::ListPowerups() {
    // Takes the whole list, with no filter by weapon type.
    ArmoryItem::List(UIDataMediator::Instance()->GetPowerupData(), powerupItemTemplate, powerupItemsArea);
}

void PowerupLoadoutPanel::PullData(WeaponItem::WeaponType type) {
    // Remembered so that enabling the panel again lists the same type.
    listedType = type;
    ArmoryItem::List(Loadout::GetPowerupsForWeaponType(type), powerupItemTemplate, powerupItemsArea);
}

}  // namespace UI::MainScreen::Armory
