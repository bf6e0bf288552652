/*
 * Drives the combat HUD's weapon buttons: it shows, hides and enables the secondary-weapon button
 * and punches the others when they are used. Weapon events carry most of the control: a newly
 * loaded weapon decides whether the button is visible, and a reload decides whether it can be
 * pressed. Pressing it asks the player controller for a swap, and the button goes away once that
 * swap is under way. The one-time tutorial hint is remembered in the statistics.
 */
#include "game/battle/flow/hud/weapon_ui.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/progression/levels/fake_levels.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/loadout/loadout.h"

using Managers::StatisticsManager;
using Player::WeaponSystem::Weapon;
using Player::WeaponSystem::WeaponManager;

namespace {

// The energy shown and tested in this file is the inventory's per-round figure, read afresh on
// each call, so no copy here can go stale.
int32_t SecondaryEnergy() { return Valdrake::Game::Inventory::Instance()->SecondaryAmmoPerRound; }

bool LevelAllowsSecondaryWeapon() {
    using namespace Game::Levels;
    // An event level is accepted before the level type or the weapon manager is consulted.
    // Elsewhere both must agree: the level is not an anti-air one, and a secondary weapon can be
    // used.
    if (RunTimeDataManager::RTDInstance().EnteringEventLevel) return true;
    return LevelProgressManager::Instance()->CurrentLevelType() != Level::LevelType::Antiair &&
           WeaponManager::CanUseSecondaryWeapon();
}

}  // namespace

DEFINE_TYPE(WeaponUI) {
    FIELD(animPunchScale);
    FIELD(punchDuration);
    FIELD(punchVibrato);
    FIELD(reloadButton).Required();
    FIELD(shootButton).Required();
    FIELD(zoomButton).Required();
    FIELD(shootSecondaryButton).Required();
    FIELD(shootSecondaryButtonGO).Required();
    FIELD(secondaryWeaponImage).Required();
    FIELD(secondaryWeaponEnergyText).Required();
    FIELD(secondaryWeaponTutorial).Required();
    OPERATION(ReloadShootAnim);
    OPERATION(ZoomShootAnim);
    OPERATION(ShootSecondaryWeapon);
}

void WeaponUI::OnCreate() {
    WeaponManager::NewWeaponInstanceLoaded->Subscribe(this, &WeaponUI::OnActiveWeaponInstanceChanged);
    // The event's flag goes straight to the button, so it is locked while a reload is reported and
    // re-evaluated when the flag turns false.
    Weapon::WeaponReloading->Subscribe(this, &WeaponUI::UpdateSecondaryWeaponButton);
}

void WeaponUI::OnStart() {
    const auto profile = WeaponManager::GetWeaponByID(UI::MainScreen::Armory::Loadout::ChosenSecondaryWeaponID());
    // An ID without a matching profile clears the picture.
    secondaryWeaponImage->picture = profile ? profile->weaponSprite : nullptr;
    if (States::CombatState::IsCurrent()) ShowSecondaryButton(LevelAllowsSecondaryWeapon());
}

void WeaponUI::ShowSecondaryButton(bool shown) {
    shootSecondaryButtonGO->SetActive(shown);
    // A button that comes back may show an old figure, so it is refreshed at once, as not
    // reloading.
    if (shown) UpdateSecondaryWeaponButton(false);
}

void WeaponUI::UpdateSecondaryWeaponButton(bool isReloading) {
    secondaryWeaponEnergyText->SetText(std::to_string(SecondaryEnergy()));
    // With energy 2 during a reload the text reads "2" but the button is locked; with energy 0 it
    // stays locked either way.
    shootSecondaryButton->interactable = SecondaryEnergy() > 0 && !isReloading;
}

void WeaponUI::OnActiveWeaponInstanceChanged(Ref<SceneNode> weapon) {
    using enum PowerUpButtonManager::ShineSource;
    if (!States::CombatState::IsCurrent()) return;
    // The node passed in must carry a Weapon component, because the result is used unchecked.
    const bool isPrimary = weapon->Get<Weapon>()->category == Weapon::WeaponCategory::Primary;
    ShowSecondaryButton(isPrimary);
    PowerUpButtonManager::Instance()->ShineButtons(isPrimary ? Default : Secondary);

    // The hint needs a primary in hand, energy to fire the secondary, no earlier showing and a
    // level that is not an event.
    if (isPrimary && SecondaryEnergy() > 0 &&
        StatisticsManager::Instance()->GetInteger("HasSecondaryWeaponUsed") == 0 &&
        !FakeLevels::Instance()->IsEventLevel(Scenes::ActiveName())) {
        SecondaryWeaponTutorial();
    }
}

void WeaponUI::SecondaryWeaponTutorial() {
    secondaryWeaponTutorial->SetActive(true);
    // The statistic is written when the hint appears, not when the secondary is fired, so later
    // weapon loads do not show it again.
    StatisticsManager::Instance()->SetInteger("HasSecondaryWeaponUsed", 1);
}

void WeaponUI::ShootSecondaryWeapon() {
    const auto player = Player::PlayerController::Instance();
    player->SwitchBetweenWeapons(Weapon::WeaponCategory::Secondary);
    // Only a new gun brings the button back, so it stays when the swap is refused.
    if (!player->IsSwapping()) return;
    shootSecondaryButtonGO->SetActive(false);
    secondaryWeaponTutorial->SetActive(false);
}

void WeaponUI::Punch(Tween& running, Ref<Button> button, Vec3 restScale) const {
    const auto holder = button->Node()->Parent();
    // The old tween must stop before the scale is restored, or it could go on writing to it.
    // Without the restore, rapid presses would each start from a half-punched size and the parent
    // could drift away from its rest scale.
    running.Kill();
    holder->SetLocalScale(restScale);
    running = Tween::Punch(ScaleOf(holder), animPunchScale, punchDuration, punchVibrato).Unscaled();
}
