/*
 * Works out and records how far the player has got with each weapon and hero, on top of the saved
 * game data. A weapon's progress sits in one shared WeaponState, found by id and changed in place,
 * and its level selects the prices, card costs, stats and picture. Taking cards, paying and
 * changing the state are separate steps, so a caller has to combine them in order: for an upgrade,
 * BuyWeaponUpgrade must succeed before UpgradeWeapon is called. Cards are counted in
 * GeneralInventory and currency in the UIDataMediator wallet, while heroes are kept as two lists
 * of ids.
 */
#include "game/economy/unlocks/unlock_manager.h"

#include "game/battle/player/heroes/hero.h"
#include "game/core/game_manager.h"
#include "game/economy/items/general_inventory.h"
#include "game/online/notifications/notification_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "platform/storage/preferences.h"

namespace Game::Cards {
namespace {

using Assets::Scripts::UI::MainScreen::Shop::Currency;
using Inventory::GeneralInventory;
namespace Preferences = platform::Preferences;
using WeaponItem = UnlockManager::WeaponItem;

/// For one missing card, by the card's grade.
constexpr std::array<int32_t, 3> _cardDiamondCosts = {10, 30, 60};

UI::GameData& SavedGame() { return *Managers::GameManager::Instance()->gameData; }

bool IsSecondary(const WeaponItem& weapon) { return weapon.type == WeaponItem::WeaponType::Secondary; }

// The level's enum value serves directly as an index into the weapon's lists, so a stored level
// outside Level1 to Level3 is first pulled to the nearer end.
size_t LevelIndexOf(const WeaponItem& weapon) {
    const UpgradeLevel level = UnlockManager::Instance()->GetWeaponUnlockUpgradeState(weapon)->UpgradeLevel;
    return static_cast<size_t>(Clamp(level, UpgradeLevel::Level1, UpgradeLevel::Level3));
}

// Step 0 is the purchase of the weapon and the later steps are its upgrades. Both lists need an
// entry for the step, or at() throws.
Currency::PriceCurrencyPair PriceOfStep(const WeaponItem& weapon, size_t step) {
    return {weapon.buyingCurrencies.at(step), static_cast<float>(weapon.coinCosts.at(step))};
}

// Rounds with ToInt just as Pay does, so the amount checked is the amount taken. A currency type
// without a case counts as not affordable.
bool CanAfford(const Currency::PriceCurrencyPair& price) {
    switch (price.UsedCurrency->Type) {
        case Currency::CurrencyType::Gems: return ToInt(price.Price) <= UIDataMediator::Wallet().diamonds;
        case Currency::CurrencyType::Coins: return ToInt(price.Price) <= UIDataMediator::Wallet().coins;
    }
    return false;
}

bool Pay(const Currency::PriceCurrencyPair& price) {
    const Ref<UIDataMediator> wallet = UIDataMediator::Instance();
    return price.UsedCurrency->Type == Currency::CurrencyType::Gems ? wallet->DoDiamondTransaction(ToInt(price.Price))
                                                                    : wallet->DoCoinTransaction(ToInt(price.Price));
}

/// Only one such reminder is pending at a time.
void RemindThatWeaponIsReady(const WeaponItem& weapon) {
    // The stored number is a switch: 1 lets a reminder go out, -1 marks one as pending, and the
    // default 0 sends none. WithdrawReminder sets it back to 1.
    if (Preferences::GetInt("hasNotification", 0) != 1) return;
    Preferences::SetString("weaponName", weapon.name);
    Preferences::SetInt("hasNotification", -1);
    NotificationManager::Instance()->SendNotification("weaponNotifi");
}

void WithdrawReminder(const WeaponItem& weapon) {
    // Only the weapon whose name was stored with the reminder can withdraw it, so progress on
    // another weapon leaves it pending.
    if (Preferences::GetString("weaponName", "") != weapon.name) return;
    NotificationManager::Instance()->CancelNotification("weaponNotifi");
    Preferences::SetInt("hasNotification", 1);
}

bool Holds(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Keeps the ids unique; false tells the caller that the id was already there.
bool AddOnce(std::vector<int32_t>& ids, int32_t id) {
    if (Holds(ids, id)) return false;
    ids.push_back(id);
    return true;
}

}  // namespace

UnlockManager* UnlockManager::Instance() {
    static UnlockManager rules;
    return &rules;
}

// The result shares its object with the saved game, so writing to it changes the save data
// directly. Null entries in the list are skipped, and a default weapon's new record starts out
// unlocked and bought.
std::shared_ptr<UnlockManager::WeaponState> UnlockManager::GetWeaponUnlockUpgradeState(const WeaponItem& weapon) {
    auto& states = SavedGame().weaponUnlockUpgradeStates;
    for (const auto& state : states) {
        if (state && state->WeaponID == weapon.id) return state;
    }
    auto state = states.emplace_back(std::make_shared<WeaponState>());
    state->WeaponID = weapon.id;
    if (weapon.defaultWeapon) {
        state->WeaponLockState = LockState::Unlocked;
        state->WeaponBuyState = BuyState::Bought;
    }
    return state;
}

// Secondary weapons use no cards, so both their count and their unlock cost are 0. Any other
// weapon must have a usedCard.
int32_t UnlockManager::GetWeaponCardCount(const WeaponItem& weapon) {
    return IsSecondary(weapon) ? 0 : GeneralInventory::FindItemCount(weapon.usedCard->itemName);
}

int32_t UnlockManager::GetWeaponUnlockCardCost(const WeaponItem& weapon) {
    return IsSecondary(weapon) ? 0 : weapon.cardCosts.at(0);
}

int32_t UnlockManager::GetWeaponUpgradeCardCount(const WeaponItem& weapon) {
    // Entry 0 of cardCosts is the unlock, so upgrades start at 1. With costs of 10, 20 and 40, a
    // weapon at the first level needs 20 cards and one at a higher level 40.
    return weapon.cardCosts.at(LevelIndexOf(weapon) == 0 ? 1 : 2);
}

std::shared_ptr<WeaponItem> UnlockManager::GetWeaponItemFromCard(const Inventory::Item& weaponCard) {
    for (const auto& weapon : UIDataMediator::GetAllWeaponData(false)) {
        // Cards are matched by item name, so a different object with the same name still finds its
        // weapon.
        if (weapon->usedCard && weapon->usedCard->itemName == weaponCard.itemName) return weapon;
    }
    return nullptr;
}

bool UnlockManager::CheckIfWeaponCardAvailableForDrop(const Inventory::Item& weaponCard) {
    const auto weapon = GetWeaponItemFromCard(weaponCard);
    // A card that belongs to no weapon is refused, as is one whose weapon has no upgrade left to
    // spend it on.
    return weapon && !GetWeaponUnlockUpgradeState(*weapon)->IsFullyUpgraded();
}

void UnlockManager::DoWeaponCardTransaction(const WeaponItem& weapon, int32_t usedCardCount) {
    if (weapon.usedCard) GeneralInventory::RemoveItem(weapon.usedCard->itemName, usedCardCount);
}

void UnlockManager::ClearWeaponCards(const WeaponItem& weapon) {
    if (weapon.usedCard) GeneralInventory::RemoveItemCompletely(weapon.usedCard->itemName);
}

int32_t UnlockManager::MissingCards(const WeaponItem& weapon, int32_t needed) {
    // Spare cards never count as negative: 26 held against 20 needed gives 0, not -6.
    return std::max(needed - GetWeaponCardCount(weapon), 0);
}

void UnlockManager::AddMissingCards(const WeaponItem& weapon, int32_t needed) {
    // The shortfall is read once, before the loop, so the cards added along the way do not shorten
    // it.
    for (int32_t left = MissingCards(weapon, needed); left > 0; --left) GeneralInventory::AddItem(weapon.usedCard);
}

int32_t UnlockManager::PriceOfMissingCards(const WeaponItem& weapon, int32_t needed) {
    const int32_t missing = MissingCards(weapon, needed);
    // The early 0 keeps usedCard from being read when nothing is missing. Seven missing cards of
    // grade 1 cost 7 * 30 = 210 diamonds.
    return missing == 0 ? 0 : missing * _cardDiamondCosts.at(static_cast<size_t>(weapon.usedCard->grade));
}

void UnlockManager::CompleteCardsForUnlock(const WeaponItem& weapon) {
    AddMissingCards(weapon, GetWeaponUnlockCardCost(weapon));
}

void UnlockManager::CompleteCardsForUpgrade(const WeaponItem& weapon) {
    AddMissingCards(weapon, GetWeaponUpgradeCardCount(weapon));
}

int32_t UnlockManager::CalculateWeaponUnlockDiamondCost(const WeaponItem& weapon) {
    return PriceOfMissingCards(weapon, GetWeaponUnlockCardCost(weapon));
}

int32_t UnlockManager::CalculateWeaponUpgradeDiamondCost(const WeaponItem& weapon) {
    return PriceOfMissingCards(weapon, GetWeaponUpgradeCardCount(weapon));
}

bool UnlockManager::UnlockWeapon(const WeaponItem& weapon) {
    const auto state = GetWeaponUnlockUpgradeState(weapon);
    if (state->IsUnlocked()) return false;
    state->WeaponLockState = LockState::Unlocked;
    WithdrawReminder(weapon);
    return true;
}

bool UnlockManager::BuyWeapon(const WeaponItem& weapon, bool deductPrice) {
    const auto state = GetWeaponUnlockUpgradeState(weapon);
    // The order matters: a weapon already bought is turned away before Pay runs, so it is not
    // charged twice, and the state below changes only after the payment succeeded.
    if (state->IsBought() || (deductPrice && !Pay(GetWeaponBuyPrice(weapon)))) return false;
    WithdrawReminder(weapon);
    state->WeaponBuyState = BuyState::Bought;
    return true;
}

// Both results are ignored, so a weapon that is already unlocked simply gets the purchase, free of
// charge.
void UnlockManager::UnlockAndBuyWeapon(const WeaponItem& weapon) {
    UnlockWeapon(weapon);
    BuyWeapon(weapon, false);
}

UnlockManager::PriceCurrencyPair UnlockManager::GetWeaponBuyPrice(const WeaponItem& weapon) {
    return PriceOfStep(weapon, 0);
}

std::optional<UnlockManager::PriceCurrencyPair> UnlockManager::GetWeaponUpgradePrice(const WeaponItem& weapon) {
    // Leaving early for a fully upgraded weapon keeps the step below from going past the last
    // upgrade. At level index 0 the price is that of step 1.
    if (IsSecondary(weapon) || GetWeaponUnlockUpgradeState(weapon)->IsFullyUpgraded()) return std::nullopt;
    return PriceOfStep(weapon, LevelIndexOf(weapon) + 1);
}

bool UnlockManager::BuyWeaponUpgrade(const WeaponItem& weapon, bool deductPrice) {
    // A free upgrade succeeds without a look at the level; a paid one fails when no upgrade price
    // exists.
    if (!deductPrice) return true;
    const auto price = GetWeaponUpgradePrice(weapon);
    return price && Pay(*price);
}

bool UnlockManager::UpgradeWeapon(const WeaponItem& weapon) {
    const auto state = GetWeaponUnlockUpgradeState(weapon);
    // This check has to come first, as adding one to Level3 would leave the valid range. Neither
    // cards nor payment are checked here.
    if (state->IsFullyUpgraded()) return false;
    state->UpgradeLevel = static_cast<UpgradeLevel>(LevelIndexOf(weapon) + 1);
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger("DailyUpgradesMade", 1);
    WithdrawReminder(weapon);
    return true;
}

std::shared_ptr<Player::WeaponSystem::WeaponStatTemplate> UnlockManager::GetWeaponStatTemplate(
    const WeaponItem& weapon) {
    return weapon.weaponStats.at(LevelIndexOf(weapon));
}

std::shared_ptr<Picture> UnlockManager::GetCurrentWeaponSprite(const WeaponItem& weapon) {
    const size_t level = LevelIndexOf(weapon);
    // A weapon with fewer pictures than levels falls back to its general sprite, whereas the stats
    // above need an entry for the level.
    return level < weapon.SpriteArray.size() ? weapon.SpriteArray[level] : weapon.weaponSprite;
}

bool UnlockManager::CheckWeaponCardsForUnlocks(const WeaponItem& weapon) {
    // A secondary weapon needs 0 cards, so it passes for as long as it is locked.
    return !GetWeaponUnlockUpgradeState(weapon)->IsUnlocked() &&
           MissingCards(weapon, GetWeaponUnlockCardCost(weapon)) == 0;
}

bool UnlockManager::HasUpgradeCards(const WeaponItem& weapon) {
    // Secondary weapons are ruled out first, so their card costs are not read.
    return !IsSecondary(weapon) && !GetWeaponUnlockUpgradeState(weapon)->IsFullyUpgraded() &&
           MissingCards(weapon, GetWeaponUpgradeCardCount(weapon)) == 0;
}

bool UnlockManager::CheckWeaponCardsForUpgrades(const WeaponItem& weapon) {
    if (!HasUpgradeCards(weapon)) return false;
    RemindThatWeaponIsReady(weapon);
    return true;
}

bool UnlockManager::CheckIfUpgradeUnlockingIsReady(const WeaponItem& weapon) {
    // The cards are checked before the purchase, so the reminder can be scheduled for a weapon
    // that is not bought yet.
    return CheckWeaponCardsForUpgrades(weapon) && GetWeaponUnlockUpgradeState(weapon)->IsBought();
}

bool UnlockManager::CheckIfCurrencyAvailableForUpgrade(const WeaponItem& weapon) {
    const auto price = GetWeaponUpgradePrice(weapon);
    return price && CanAfford(*price);
}

bool UnlockManager::CheckIfCurrencyAvailableForBuying(const WeaponItem& weapon) {
    return CanAfford(GetWeaponBuyPrice(weapon));
}

bool UnlockManager::CheckWeaponForBuying(const WeaponItem& weapon) {
    return !GetWeaponUnlockUpgradeState(weapon)->IsBought() && CheckIfCurrencyAvailableForBuying(weapon);
}

bool UnlockManager::CheckUpgradeForPurchase(const WeaponItem& weapon) {
    // The reminder may be scheduled here too, even when the currency then falls short.
    return CheckIfUpgradeUnlockingIsReady(weapon) && CheckIfCurrencyAvailableForUpgrade(weapon);
}

bool UnlockManager::CheckIfWeaponHasUpgradesReady(const WeaponItem& weapon) {
    // Gives the same answer as CheckIfUpgradeUnlockingIsReady, but through HasUpgradeCards, so
    // that asking schedules no reminder.
    return GetWeaponUnlockUpgradeState(weapon)->IsBought() && HasUpgradeCards(weapon);
}

bool UnlockManager::CheckIfWeaponIsEquippable(const WeaponItem& weapon) {
    const auto state = GetWeaponUnlockUpgradeState(weapon);
    // A default weapon can be equipped whatever its record says; any other needs both states,
    // since buying does not unlock.
    return weapon.defaultWeapon || (state->IsBought() && state->IsUnlocked());
}

bool UnlockManager::UnlockHero(const Hero& hero) { return AddOnce(SavedGame().unlockedHeroes, hero.id); }

LockState UnlockManager::GetHeroLockState(const Hero& hero) {
    return Holds(SavedGame().unlockedHeroes, hero.id) ? LockState::Unlocked : LockState::Locked;
}

// Bought and unlocked heroes are separate lists, so buying a hero leaves its lock state as it was.
bool UnlockManager::BuyHero(const Hero& hero) { return AddOnce(SavedGame().boughtHeroes, hero.id); }

BuyState UnlockManager::GetHeroBuyState(const Hero& hero) {
    return Holds(SavedGame().boughtHeroes, hero.id) ? BuyState::Bought : BuyState::Unbought;
}

}  // namespace Game::Cards
