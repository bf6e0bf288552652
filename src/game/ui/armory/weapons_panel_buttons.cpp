// The half of WeaponsPanel that draws its two buttons and carries them out.
#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/armory/armory_ui.h"
#include "game/ui/armory/showcase/weapon_unlock_screen.h"
#include "game/ui/armory/weapons_panel.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/loadout/loadout.h"

namespace UI::MainScreen::Armory {

namespace {

using Popups::PopupManager;
using UnlockScreenMode = WeaponUnlockScreen::UnlockScreenMode;

UnlockManager& Rules() { return *UnlockManager::Instance(); }
// Returns a copy, which does not follow later purchases or upgrades; ask again after changing
// anything.
UnlockManager::WeaponState StateOf(const WeaponItem& weapon) { return *Rules().GetWeaponUnlockUpgradeState(weapon); }
bool IsSecondary(const WeaponItem& weapon) { return weapon.type == WeaponItem::WeaponType::Secondary; }

// False for an unlocked weapon even when no cards are left, since unlocking has already spent
// them.
bool LacksUnlockCards(const WeaponItem& weapon) {
    return !StateOf(weapon).IsUnlocked() && !Rules().CheckWeaponCardsForUnlocks(weapon);
}

}  // namespace

// Draws both buttons and stores in _buyButtonFunction what a click on the second one will do, so
// the label and the action are always chosen in the same branch.
void WeaponsPanel::DrawButtons(const WeaponItem& weapon) {
    const auto state = StateOf(weapon);
    // Until the upgrade button takes the counter over, it holds the cards over the unlock's cost, also for a gun that
    // is unlocked but not bought yet.
    if (!IsSecondary(weapon)) DrawCardProgress(weapon, Rules().GetWeaponUnlockCardCost(weapon));
    const bool equipped = IsEquipped(weapon);
    // A weapon that is not locked by its own data is owned whatever its state says. Otherwise it
    // must be unlocked and bought, except that a secondary weapon needs only the unlock. A machine
    // gun that is unlocked but not bought therefore reads "NOT OWNED" and is offered at its price.
    const bool owned = !weapon.locked || (state.IsUnlocked() && (state.IsBought() || IsSecondary(weapon)));
    if (owned || (equipped && state.IsBought())) {
        _buyButtonFunction = BuyButtonFunction::BuyUpgrade;
        DrawChooseButton(equipped ? "EQUIPPED" : "EQUIP", !equipped);
        DrawUpgradeButton(weapon);
    } else {
        _buyButtonFunction = IsSecondary(weapon) ? BuyButtonFunction::BuySecondaryWeapon : BuyButtonFunction::BuyWeapon;
        DrawChooseButton(state.IsUnlocked() ? "NOT OWNED" : "LOCKED", false);
        DrawUnlockButton(weapon);
    }
}

void WeaponsPanel::DrawChooseButton(std::string label, bool interactable) {
    chooseButtonText->SetText(std::move(label));
    chooseButton->SetInteractable(interactable);
}

void WeaponsPanel::DrawUnlockButton(const WeaponItem& weapon) {
    nextUpgradeLevelText->SetText("");
    // Without a price DrawOffer keeps the word "UNLOCK" and hides the currency; the price appears
    // only once the cards suffice.
    if (!IsSecondary(weapon) && LacksUnlockCards(weapon)) return DrawOffer("UNLOCK", {}, false);
    DrawOffer("UNLOCK", Rules().GetWeaponBuyPrice(weapon), Rules().CheckIfCurrencyAvailableForBuying(weapon));
}

void WeaponsPanel::DrawUpgradeButton(const WeaponItem& weapon) {
    if (IsSecondary(weapon) || StateOf(weapon).IsFullyUpgraded()) {
        // Hides the whole offer, as there is nothing left to buy. DrawOffer shows it again for the
        // next weapon that has something on sale.
        return unlockUpgradeButton->Node()->Parent()->SetActive(false);
    }
    nextUpgradeLevelText->SetText(fmt::format("Lv{}", LevelNumberOf(weapon) + 1));
    // Replaces the unlock cost that DrawButtons has just written to the same counter and bar.
    DrawCardProgress(weapon, Rules().GetWeaponUpgradeCardCount(weapon));
    if (!Rules().CheckWeaponCardsForUpgrades(weapon)) return DrawOffer("UPGRADE", {}, false);
    DrawOffer("UPGRADE", Rules().GetWeaponUpgradePrice(weapon), Rules().CheckIfCurrencyAvailableForUpgrade(weapon));
}

// A price takes the place of the label. An offer that is not affordable only looks different: the
// button is not disabled here, because a click then leads to the popup for missing cards or for a
// short wallet.
void WeaponsPanel::DrawOffer(std::string label, const std::optional<Price>& price, bool affordable) {
    unlockUpgradeButton->Node()->Parent()->SetActive(true);
    unlockUpgradeButtonText->SetText(price ? FormatNumber(price->Price) : std::move(label));
    currencyImage->Node()->SetActive(price.has_value());
    if (price) currencyImage->picture = price->UsedCurrency->SymbolIcon;
    unlockUpgradeButtonImage->picture = affordable ? enoughResourcesSprite : notEnoughResourcesSprite;
    unlockUpgradeButton->Get<Animator>()->SetBool("active", affordable);
}

void WeaponsPanel::DrawCardProgress(const WeaponItem& weapon, int32_t needed) {
    const int32_t held = Rules().GetWeaponCardCount(weapon);
    unlockUpgradeCostText->SetText(fmt::format("{0} / {1}", held, needed));
    // Holding 30 of 40 cards fills the bar to 0.75.
    upgradeProgressBar->fillAmount = InverseLerp(0, static_cast<float>(needed), static_cast<float>(held));
}

void WeaponsPanel::OnChooseButtonClick() {
    UIManager::Instance()->ArmoryEquipSound();
    ChooseWeapon();
}

void WeaponsPanel::ChooseWeapon() {
    if (IsSecondary(*CurrentWeaponData)) {
        Loadout::SetChosenSecondaryWeaponID(CurrentWeaponData->id);
    } else {
        const auto loadout = Loadout::GetLoadout(loadedWeaponType);
        // The loadout is changed in place, so the call after it is needed to announce the new
        // choice.
        loadout->ChosenWeaponID = CurrentWeaponData->id;
        Loadout::InvokeLoadoutSettingsChanged(loadout);
    }
    // This is what DrawButtons shows for an equipped weapon, so the tab need not be listed again.
    DrawChooseButton("EQUIPPED", false);
}

void WeaponsPanel::OnBuyButtonClick() {
    switch (_buyButtonFunction) {
        case BuyButtonFunction::BuyWeapon: return BuyWeapon(*CurrentWeaponData);
        case BuyButtonFunction::BuyUpgrade: return BuyUpgrade(*CurrentWeaponData);
        case BuyButtonFunction::BuySecondaryWeapon: return BuySecondaryWeapon(*CurrentWeaponData);
    }
}

// Checks cards before currency, in the same order as DrawUnlockButton, so the popup matches the
// offer on the button. Holding enough cards is not yet an unlock: a weapon that is still locked at
// the last test is not sold.
void WeaponsPanel::BuyWeapon(const WeaponItem& weapon) {
    if (LacksUnlockCards(weapon)) {
        OfferMissingCards(Rules().CalculateWeaponUnlockDiamondCost(weapon),
                          &WeaponsPanel::AddWeaponCardsWithDiamondsForUnlock);
    } else if (!Rules().CheckIfCurrencyAvailableForBuying(weapon)) {
        ReportShortWallet(Rules().GetWeaponBuyPrice(weapon));
    } else if (StateOf(weapon).IsUnlocked()) {
        Rules().BuyWeapon(weapon, true);
        // A bought weapon is equipped at once, so the refresh below draws it as "EQUIPPED".
        // BuySecondaryWeapon leaves the chosen weapon as it is.
        Loadout::GetLoadout(weapon.type)->ChosenWeaponID = weapon.id;
        weaponUnlockScreen->Initialize(CurrentWeaponData, UnlockScreenMode::Weapon);
        RefreshSelectedWeapon();
    }
}

void WeaponsPanel::BuyUpgrade(const WeaponItem& weapon) {
    if (!Rules().CheckWeaponCardsForUpgrades(weapon)) {
        OfferMissingCards(Rules().CalculateWeaponUpgradeDiamondCost(weapon),
                          &WeaponsPanel::AddWeaponCardsWithDiamondsForUpgrade);
    } else if (!Rules().CheckIfCurrencyAvailableForUpgrade(weapon)) {
        ReportShortWallet(Rules().GetWeaponUpgradePrice(weapon).value());
    } else {
        // The card count asked for here belongs to the next level, so the cards and the price are
        // settled before UpgradeWeapon moves the level on. The unlock screen follows because it
        // reads the new level.
        Rules().DoWeaponCardTransaction(weapon, Rules().GetWeaponUpgradeCardCount(weapon));
        Rules().BuyWeaponUpgrade(weapon, true);
        Rules().UpgradeWeapon(weapon);
        weaponUnlockScreen->Initialize(CurrentWeaponData, UnlockScreenMode::Upgrade);
        RefreshSelectedWeapon();
    }
}

void WeaponsPanel::BuySecondaryWeapon(const WeaponItem& weapon) {
    if (!Rules().CheckIfCurrencyAvailableForBuying(weapon)) {
        ReportShortWallet(Rules().GetWeaponBuyPrice(weapon));
    } else if (!StateOf(weapon).IsUnlocked()) {
        Rules().BuyWeapon(weapon, true);
        // Secondary weapons need no cards, so buying and unlocking happen together; DrawButtons
        // judges their ownership by the unlock alone.
        Rules().UnlockWeapon(weapon);
        weaponUnlockScreen->Initialize(CurrentWeaponData, UnlockScreenMode::Weapon);
        RefreshSelectedWeapon();
    }
}

// The callback is handed to the popup and takes no weapon; the two functions passed here work on
// CurrentWeaponData at the time they run.
void WeaponsPanel::OfferMissingCards(int32_t diamonds, void (WeaponsPanel::*complete)()) {
    PopupManager::Instance()->OpenUseShortcut(
        diamonds, fmt::format("Do you want to spend {} gems to complete required cards?", diamonds),
        "You don't have enough cards", OwnedBy(this, std::bind_front(complete, this)));
    ArmoryUI::ReturnHere(static_cast<int32_t>(loadedWeaponType));
}

void WeaponsPanel::ReportShortWallet(const Price& price) {
    PopupManager::Instance()->OpenTransactionFailedPopup(price.UsedCurrency, price.Price,
                                                         CurrentWeaponData->weaponSprite);
    ArmoryUI::ReturnHere(static_cast<int32_t>(loadedWeaponType));
}

void WeaponsPanel::AddWeaponCardsWithDiamondsForUnlock() {
    Rules().CompleteCardsForUnlock(*CurrentWeaponData);
    // The completed cards are spent on the unlock right away. The weapon itself still has to be
    // bought with a further click, which now reaches the currency check in BuyWeapon.
    UnlockWeaponAndDeductCards(*CurrentWeaponData);
    RefreshSelectedWeapon();
    UIManager::Instance()->ArmoryUpdateSound();
}

void WeaponsPanel::AddWeaponCardsWithDiamondsForUpgrade() {
    // Only fills up the cards. Spending them and raising the level wait for the next click, which
    // goes through BuyUpgrade again.
    Rules().CompleteCardsForUpgrade(*CurrentWeaponData);
    RefreshSelectedWeapon();
    UIManager::Instance()->ArmoryUpdateSound();
}

}  // namespace UI::MainScreen::Armory
