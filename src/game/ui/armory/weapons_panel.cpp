/*
 * Fills one weapon tab and keeps its selection. Enabling the panel runs PullData, which loads and
 * sorts the weapons; ListWeapons then rebuilds the cards, and GetWeaponStats shows the details,
 * model and buttons of the selected one. A click on a card goes straight to GetWeaponStats, while
 * a purchase goes through RefreshSelectedWeapon, which rebuilds the cards too. CurrentWeaponData
 * and _currentIndex together hold the selection, and the index counts positions in _data and in
 * cards alike, so both lists must keep the same order.
 */
#include "game/ui/armory/weapons_panel.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/core/extensions.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/ui/armory/armory_notification_registry.h"
#include "game/ui/armory/armory_ui.h"
#include "game/ui/armory/cards/armory_weapon.h"
#include "game/ui/armory/showcase/weapon_preview.h"
#include "game/ui/armory/showcase/weapon_unlock_screen.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/loadout/loadout.h"

namespace UI::MainScreen::Armory {

namespace {

using WeaponType = WeaponItem::WeaponType;

constexpr Vec3 _aaCameraPos{0, 1, -10};
constexpr Vec3 _standardCameraPos{0, -0.03f, 0};
constexpr float StandardFieldOfView = 10;

}  // namespace

DEFINE_TYPE(WeaponsPanel) {
    FIELD(loadedWeaponType);
    FIELD(cardTemplate).Required();
    FIELD(availableWeapons).Required();
    FIELD(chooseButton).Required();
    FIELD(chooseButtonText).Required();
    FIELD(itemnameText).Required();
    FIELD(itemLevelText).Required();
    FIELD(secondaryDescription);
    FIELD(statBars);
    FIELD(rotatingShowcaseTable).Required();
    FIELD(showCaseCamera).Required();
    FIELD(unlockUpgradeButton).Required();
    FIELD(unlockUpgradeButtonImage).Required();
    FIELD(unlockUpgradeButtonText).Required();
    FIELD(unlockUpgradeCostText).Required();
    FIELD(upgradeProgressBar).Required();
    FIELD(nextUpgradeLevelText).Required();
    FIELD(currencyImage).Required();
    FIELD(enoughResourcesSprite);
    FIELD(notEnoughResourcesSprite);
    FIELD(notificationCheck);
    FIELD(weaponUnlockScreen).Required();
    FIELD(weaponUnlockAnimator).Required();
    FIELD(CurrentWeaponData).RunTime();
    OPERATION(OnChooseButtonClick);
    OPERATION(OnBuyButtonClick);
    OPERATION(SendScreenViewEvent);
}

void WeaponsPanel::PullData() {
    ArmoryUI::ActiveWeaponsPanel = Ref(this);
    _data = UIDataMediator::GetWeaponData(loadedWeaponType, UIDataMediator::ItemLookupType::All);
    // Sorting has to come before the listing, because a card's index is its weapon's position in
    // _data. Weapons with equal order numbers keep the order they were delivered in.
    std::stable_sort(_data.begin(), _data.end(),
                     [](const auto& a, const auto& b) { return a->orderInArmoryCategory < b->orderInArmoryCategory; });
    // With false the 0 is ignored: the equipped weapon is looked up and shown, which also sets
    // _currentIndex for the scroll that follows.
    ListWeapons(0, false);
    StartRoutine(ScrollToSelectedCard());
}

void WeaponsPanel::ListWeapons(int32_t selectedIndex, bool selectCustomIndex) {
    notificationCheck.Raise();
    Utilities::Extensions::DestroyAllChildren(availableWeapons);
    cards.clear();
    for (const auto& weapon : _data) {
        const int32_t orderIndex = Count(cards);
        const auto card = cards.emplace_back(AddCard(weapon, orderIndex));
        const bool selected = selectCustomIndex ? orderIndex == selectedIndex : IsEquipped(*weapon);
        card->SetSelected(selected);
        // With a custom index only the card is marked here, and showing the details is left to the
        // caller, as in RefreshSelectedWeapon.
        if (selected && !selectCustomIndex) GetWeaponStats(weapon, orderIndex);
    }
    // Needs at least one weapon in the category, since at(0) throws on an empty list.
    UIManager::Instance()->armoryWeaponCard = cards.at(0);
}

Ref<ArmoryWeapon> WeaponsPanel::AddCard(const std::shared_ptr<WeaponItem>& weapon, int32_t orderIndex) {
    const auto card = Instantiate(cardTemplate, availableWeapons)->Get<ArmoryWeapon>();
    card->data = weapon;
    if (weapon->type != WeaponType::Secondary) {
        // The notice comes first: it is what plays the reveal of a weapon that this listing unlocks.
        card->CheckForNotifications();
        card->SetWeaponLevel();
        // Listing a weapon is also what unlocks it once enough cards are held. This comes before
        // ShowData so that the card is drawn after the change.
        UnlockWeaponAndDeductCards(*weapon);
    }
    card->ShowData();
    card->orderIndex = orderIndex;
    card->ClickCallback = OwnedBy(this, std::bind_front(&WeaponsPanel::GetWeaponStats, this));
    return card;
}

bool WeaponsPanel::IsEquipped(const WeaponItem& weapon) const {
    if (weapon.type == WeaponType::Secondary) return weapon.id == Loadout::ChosenSecondaryWeaponID();
    // A negative ID in the loadout counts as 0, so with -1 stored the weapon whose id is 0 is the
    // equipped one.
    return weapon.id == std::max(0, Loadout::GetLoadout(loadedWeaponType)->ChosenWeaponID);
}

void WeaponsPanel::UnlockWeaponAndDeductCards(const WeaponItem& weapon) {
    UnlockManager& rules = *UnlockManager::Instance();
    // This runs for each non-secondary weapon at every listing, so the check has to fail once a
    // weapon is unlocked, or its cards would be deducted again.
    if (!rules.CheckWeaponCardsForUnlocks(weapon)) return;
    rules.UnlockWeapon(weapon);
    rules.DoWeaponCardTransaction(weapon, rules.GetWeaponUnlockCardCost(weapon));
}

// The weapon must be an entry of _data, so PullData has to have run on this panel before.
void WeaponsPanel::ShowWeapon(const std::shared_ptr<WeaponItem>& weapon) {
    _currentIndex = Utilities::Extensions::IndexOf(_data, weapon);
    CurrentWeaponData = weapon;
    RefreshSelectedWeapon();
    StartRoutine(ScrollToSelectedCard());
}

// Listing comes first because it may unlock weapons, and the buttons that GetWeaponStats draws
// depend on that state.
void WeaponsPanel::RefreshSelectedWeapon() {
    ListWeapons(_currentIndex, true);
    GetWeaponStats(CurrentWeaponData, _currentIndex);
}

Routine WeaponsPanel::ScrollToSelectedCard() {
    // The row has its final width only once the cards of the last listing are gone.
    co_await NextFrame();
    co_await EndOfFrame();
    const auto row = availableWeapons->GetInParents<ScrollView>();
    // The middle of the view can only travel from half the visible share to 1 minus that half, so
    // the card's middle is rescaled to that range. With 10 cards, a visible share of 0.4 and index
    // 3, the middle is 0.35 and the position (0.35 - 0.2) / (0.8 - 0.2) = 0.25.
    const float middle = (static_cast<float>(_currentIndex) + 0.5f) / static_cast<float>(cards.size());
    row->SetPosition(InverseLerp(row->VisibleShare() / 2, 1 - row->VisibleShare() / 2, middle));
}

void WeaponsPanel::GetWeaponStats(std::shared_ptr<WeaponItem> weapon, int32_t orderIndex) {
    // The selection is stored before anything is drawn, as SetStatSliders takes its weapon from
    // CurrentWeaponData.
    CurrentWeaponData = weapon;
    _currentIndex = orderIndex;
    SetStatSliders();
    const int32_t level = LevelNumberOf(*weapon);
    itemLevelText->SetText(std::to_string(level));
    itemnameText->SetText(fmt::format("{} LV. {}", ToUpper(weapon->name), level));
    if (weapon->type == WeaponType::Secondary && secondaryDescription) {
        secondaryDescription->SetText(ToUpper(weapon->description));
    }
    ShowModel(*weapon);
    ShowRevealState(*weapon);
    DrawButtons(*weapon);
}

void WeaponsPanel::SetStatSliders() {
    statBars.Show(*UnlockManager::Instance()->GetWeaponStatTemplate(*CurrentWeaponData), loadedWeaponType);
}

void WeaponsPanel::ShowModel(const WeaponItem& weapon) {
    const auto gun = weapon.weaponTemplate.Get<Player::WeaponSystem::Weapon>();
    // The fit leaves the table's scale out, so this factor acts on top of it: 0.5 shows the gun at
    // half the fitted size. The camera settings below do enter the fit and must precede
    // ShowWeaponPreview.
    rotatingShowcaseTable->SetLocalScale(Vec3::One * weapon.showcaseScaler);
    showCaseCamera->fieldOfView = gun->useCustomPreviewCameraFOV ? gun->customPreviewCameraFOV : StandardFieldOfView;
    showCaseCamera->Node()->SetLocalPosition(weapon.type == WeaponType::AntiAir ? _aaCameraPos : _standardCameraPos);
    ShowWeaponPreview(weapon, rotatingShowcaseTable, *showCaseCamera);
}

void WeaponsPanel::ShowRevealState(const WeaponItem& weapon) {
    const bool secondary = weapon.type == WeaponType::Secondary;
    // The exchange uses the flag up: a cleared flag skips one display, and the next one writes to
    // the animator again. Secondary weapons are never skipped.
    if (!std::exchange(WillUpdateAnimatorState, true) && !secondary) return;
    const bool offerSeen = ArmoryNotificationBubbleManager::CheckIfNotificationIsRead(
        weapon.id, ArmoryNotificationRegistry::ArmoryNotificationType::WeaponBuyable,
        Game::Cards::UpgradeLevel::Level1);
    const bool unlocked = UnlockManager::Instance()->GetWeaponUnlockUpgradeState(weapon)->IsUnlocked();
    weaponUnlockAnimator->SetBool("UnlockAnimation", false);
    // A weapon that is still locked also appears revealed once its buyable notice has been read.
    weaponUnlockAnimator->SetBool("Unlocked", secondary || unlocked || offerSeen);
}

// Needs a selected weapon, so a listing must have filled CurrentWeaponData first.
void WeaponsPanel::SendScreenViewEvent() {
    const WeaponItem& weapon = *CurrentWeaponData;
    Managers::EventManager::Instance()->InvokeScreenView(ToLower(fmt::format(
        "armory_{0}_t{1}_{2}", NameOf(weapon.type), static_cast<int32_t>(weapon.tier), Without(weapon.name, " -"))));
}

}  // namespace UI::MainScreen::Armory
