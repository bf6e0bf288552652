/*
 * Keeps a panel in step with the selected mission: the level gives a weapon type, the type a
 * loadout, and the loadout the chosen weapon, whose picture, secondary energy and armory prompt
 * are then shown. Changes of game state and calls from outside bring a full refresh, a changed
 * loadout only a new picture and energy. _currentWeapon and _unlockableWeapon carry the result
 * over to a later press on the panel.
 */
#include "game/ui/loadout/weapon_side_panel.h"

#include "engine/animation/animator.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/game_manager.h"
#include "game/core/states/menu_state.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/armory/armory_notification_registry.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/map/mission_selector.h"

namespace UI::MainScreen::MainUI {
namespace {

using Armory::Loadout;
using Armory::UnlockManager;
using Armory::WeaponItem;
using Managers::GameManager;
using Player::WeaponSystem::WeaponManager;

// The comparison is strict: at 2 plays the panel stays hidden, at 3 it appears.
constexpr int32_t PlaysBeforeShown = 2;
// Also the highest index used in energySprites, which therefore needs four pictures, 0 to 3.
constexpr int32_t FullEnergy = 3;

}  // namespace

DEFINE_TYPE(WeaponSidePanel) {
    FIELD(primaryWeaponImage).Required();
    FIELD(energyImage).Required();
    FIELD(mainPanel).Required();
    FIELD(upgradeNotification).Required();
    FIELD(unlockNotification).Required();
    FIELD(energyBar).Required();
    FIELD(changeWeapon).Required();
    FIELD(secondaryLockIcon).Required();
    FIELD(energySprites).Required();
    FIELD(notificationAnimator).Required();
    OPERATION(OnWeaponPanelClick);
}

void WeaponSidePanel::OnStart() {
    // Must come before OnGameplayStateChange, which does nothing once isEnabled is false.
    CheckPreview();
    Loadout::LoadoutSettingsChanged->Subscribe(this, &WeaponSidePanel::ShowLoadoutWeaponImage);
    GameManager::StateChanged->Subscribe(this, &WeaponSidePanel::OnGameplayStateChange);
    // The game manager starts first, and has entered the menu by now.
    OnGameplayStateChange();
}

void WeaponSidePanel::CheckPreview() {
    isEnabled = Managers::StatisticsManager::Instance()->GetInteger("TotalPlays") > PlaysBeforeShown;
    mainPanel->SetActive(isEnabled);
}

void WeaponSidePanel::OnGameplayStateChange() {
    if (!isEnabled) return;
    const bool inMenu = GameManager::Instance()->IsInState<States::MenuState>();
    mainPanel->SetActive(inMenu);
    // Outside the menu the contents are left as they were; coming back rebuilds them from the
    // current selection.
    if (inMenu) GetWeaponImageByLevelIndex(MissionSelector::Instance()->SelectedMissionIndex());
}

void WeaponSidePanel::GetWeaponImageByLevelIndex(int32_t index) {
    const auto level = Game::Levels::LevelProgressManager::Instance()->GetLevelByIndex(index);
    if (!level) return;
    const auto loadout = Loadout::GetLoadout(Loadout::WeaponTypeOf(*level));
    // A negative id is looked up as 0, so -1 becomes 0 while 4 stays 4.
    _currentWeapon = WeaponManager::GetWeaponByID(std::max(0, loadout->ChosenWeaponID));
    if (!_currentWeapon) return;
    primaryWeaponImage->picture = UnlockManager::Instance()->GetCurrentWeaponSprite(*_currentWeapon);
    energyBar->SetActive(loadout->CurrentType != WeaponItem::WeaponType::AntiAir);
    SetSecondaryWeaponEnergy();
    // Only reached with a weapon in _currentWeapon, which the helpers of ShowPrompt dereference.
    ShowPrompt();
}

void WeaponSidePanel::ShowLoadoutWeaponImage(const std::shared_ptr<Loadout>& loadout) {
    const auto weapon = WeaponManager::GetWeaponByID(loadout->ChosenWeaponID);
    primaryWeaponImage->picture = weapon ? weapon->weaponSprite : nullptr;
    SetSecondaryWeaponEnergy();
}

void WeaponSidePanel::SetSecondaryWeaponEnergy() {
    const bool usable = WeaponManager::CanUseSecondaryWeapon();
    secondaryLockIcon->SetActive(!usable);
    const int32_t energy = WeaponManager::SecondaryWeaponEnergy();
    // Energy 2 picks picture 2, while a value outside 1 to 3 falls back to picture 0, which keeps
    // the index within the list. A locked weapon leaves the old picture in place.
    if (usable) energyImage->picture = energySprites.at(energy > 0 && energy <= FullEnergy ? energy : 0);
}

// Leaves exactly one of the three nodes active: an unlock outranks an upgrade, and changeWeapon
// stands in when there is neither.
void WeaponSidePanel::ShowPrompt() {
    _unlockableWeapon = FindUnlockableWeapon();
    const bool unlock = _unlockableWeapon != nullptr;
    const bool upgrade = !unlock && HasUnreadUpgrade();
    unlockNotification->SetActive(unlock);
    upgradeNotification->SetActive(upgrade);
    changeWeapon->SetActive(!unlock && !upgrade);

    const bool choiceUnseen = !GameManager::Instance()->gameData->sidePanelChangeClicked && HasChoiceOfWeapons();
    // An earlier routine may still be waiting for the animator, and could later write its outdated
    // value over the new one.
    pendingAnimation.Stop();
    pendingAnimation = StartRoutine(WaitAndApplyPropertytoAnimator(unlock || upgrade || choiceUnseen));
}

// The wider query runs only when nothing can be bought outright. The first weapon of the list
// wins, and null means that there is none to offer.
std::shared_ptr<WeaponItem> WeaponSidePanel::FindUnlockableWeapon() const {
    UnlockManager& rules = *UnlockManager::Instance();
    auto weapons = rules.GetBuyableWeaponsByCategory(_currentWeapon->type);
    if (weapons.empty()) weapons = rules.GetBothUnlockableAndBuyableWeaponsByCategory(_currentWeapon->type);
    return weapons.empty() ? nullptr : weapons.front();
}

bool WeaponSidePanel::HasUnreadUpgrade() const {
    UnlockManager& rules = *UnlockManager::Instance();
    return rules.CheckIfWeaponHasUpgradesReady(*_currentWeapon) &&
           !Armory::ArmoryNotificationBubbleManager::CheckIfNotificationIsRead(
               _currentWeapon->id, ArmoryNotificationRegistry::ArmoryNotificationType::UpgradeBuyable,
               rules.GetWeaponUnlockUpgradeState(*_currentWeapon)->UpgradeLevel);
}

bool WeaponSidePanel::HasChoiceOfWeapons() const {
    return UnlockManager::Instance()->GetEquippableWeaponsByCategory(_currentWeapon->type) > 1;
}

Routine WeaponSidePanel::WaitAndApplyPropertytoAnimator(bool animate) {
    co_await Until([this] { return notificationAnimator->IsRunning(); });
    notificationAnimator->SetBool("Animate", animate);
}

void WeaponSidePanel::OnWeaponPanelClick() {
    // Until a refresh has found a weapon there is no tab to open, so the press is ignored.
    if (!_currentWeapon) return;
    if (_unlockableWeapon) {
        UIManager::Instance()->OpenArmoryAndGoToWeapon(_unlockableWeapon);
    } else {
        UIManager::Instance()->OpenArmoryWithTab(static_cast<int32_t>(_currentWeapon->type));
    }
    // Set only when there is a real choice, so a player with one weapon still gets the hint after
    // gaining a second.
    if (HasChoiceOfWeapons()) GameManager::Instance()->gameData->sidePanelChangeClicked = true;
}

}  // namespace UI::MainScreen::MainUI
