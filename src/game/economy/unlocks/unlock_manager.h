#pragma once

#include "game/battle/player/weapons/weapon_item.h"
#include "game/economy/shop/currency.h"
#include "game/economy/unlocks/weapon_unlock_upgrade_state.h"

namespace Player::HeroSystem {
class Hero;
}

namespace Game::Cards {

/// The rules by which weapons are unlocked with cards, bought and upgraded, and heroes are won. Its callers save.
class UnlockManager {
public:
    using LockState = Cards::LockState;
    using BuyState = Cards::BuyState;
    using UpgradeLevel = Cards::UpgradeLevel;
    using WeaponItem = Player::WeaponSystem::WeaponItemSystem::WeaponItem;
    using WeaponList = std::vector<std::shared_ptr<WeaponItem>>;
    using WeaponState = Player::WeaponSystem::WeaponUnlockUpgradeState;
    using Hero = Player::HeroSystem::Hero;
    using PriceCurrencyPair = Assets::Scripts::UI::MainScreen::Shop::Currency::PriceCurrencyPair;

    static UnlockManager* Instance();

    // State and cards.

    /// Makes the record on first use.
    std::shared_ptr<WeaponState> GetWeaponUnlockUpgradeState(const WeaponItem& weapon);
    int32_t GetWeaponCardCount(const WeaponItem& weapon);
    int32_t GetWeaponUnlockCardCost(const WeaponItem& weapon);
    int32_t GetWeaponUpgradeCardCount(const WeaponItem& weapon);
    std::shared_ptr<WeaponItem> GetWeaponItemFromCard(const Inventory::Item& weaponCard);
    bool CheckIfWeaponCardAvailableForDrop(const Inventory::Item& weaponCard);
    void DoWeaponCardTransaction(const WeaponItem& weapon, int32_t usedCardCount);
    void ClearWeaponCards(const WeaponItem& weapon);
    /// These two add the missing cards; the caller has taken the diamonds.
    void CompleteCardsForUnlock(const WeaponItem& weapon);
    void CompleteCardsForUpgrade(const WeaponItem& weapon);
    int32_t CalculateWeaponUnlockDiamondCost(const WeaponItem& weapon);
    int32_t CalculateWeaponUpgradeDiamondCost(const WeaponItem& weapon);

    // Unlock, buy, upgrade.

    /// The caller takes the cards.
    bool UnlockWeapon(const WeaponItem& weapon);
    bool BuyWeapon(const WeaponItem& weapon, bool deductPrice);
    void UnlockAndBuyWeapon(const WeaponItem& weapon);
    PriceCurrencyPair GetWeaponBuyPrice(const WeaponItem& weapon);
    std::optional<PriceCurrencyPair> GetWeaponUpgradePrice(const WeaponItem& weapon);
    /// Only pays; UpgradeWeapon raises the level.
    bool BuyWeaponUpgrade(const WeaponItem& weapon, bool deductPrice);
    bool UpgradeWeapon(const WeaponItem& weapon);
    std::shared_ptr<Player::WeaponSystem::WeaponStatTemplate> GetWeaponStatTemplate(const WeaponItem& weapon);
    std::shared_ptr<Picture> GetCurrentWeaponSprite(const WeaponItem& weapon);

    // What the player can do now.

    bool CheckWeaponCardsForUnlocks(const WeaponItem& weapon);
    bool CheckWeaponForUnlockingAndBuying(const WeaponItem& weapon) { return CheckWeaponCardsForUnlocks(weapon); }
    /// When true, also schedules the reminder that a weapon is ready.
    bool CheckWeaponCardsForUpgrades(const WeaponItem& weapon);
    bool CheckIfUpgradeUnlockingIsReady(const WeaponItem& weapon);
    bool CheckIfCurrencyAvailableForUpgrade(const WeaponItem& weapon);
    bool CheckIfCurrencyAvailableForBuying(const WeaponItem& weapon);
    bool CheckWeaponForBuying(const WeaponItem& weapon);
    bool CheckUpgradeForPurchase(const WeaponItem& weapon);
    bool CheckIfWeaponHasUpgradesReady(const WeaponItem& weapon);
    bool CheckIfWeaponIsEquippable(const WeaponItem& weapon);

    // The armory's notices.

    int32_t UnlockableWeaponCount();
    int32_t BuyableWeaponCount();
    int32_t UpgradableWeaponCount();
    int32_t UpgradePurchasableWeaponCount();
    int32_t CountOfPossibleInteractions();
    /// These four leave out the weapons whose notice the player has read.
    WeaponList GetUnlockableWeaponsByCategory(WeaponItem::WeaponType kind);
    WeaponList GetBuyableWeaponsByCategory(WeaponItem::WeaponType kind);
    WeaponList GetUpgradableWeaponsByCategory(WeaponItem::WeaponType kind);
    WeaponList GetUpgradePurchasableWeaponsByCategory(WeaponItem::WeaponType kind);
    int32_t GetUniqueNotificationCountByCategory(WeaponItem::WeaponType kind);
    int32_t GetUniqueNotificationCountTotal();
    WeaponList GetBothUnlockableAndBuyableWeaponsByCategory(WeaponItem::WeaponType kind);
    int32_t GetEquippableWeaponsByCategory(WeaponItem::WeaponType kind);

    // Heroes.

    bool UnlockHero(const Hero& hero);
    LockState GetHeroLockState(const Hero& hero);
    bool BuyHero(const Hero& hero);
    BuyState GetHeroBuyState(const Hero& hero);

private:
    int32_t MissingCards(const WeaponItem& weapon, int32_t needed);
    void AddMissingCards(const WeaponItem& weapon, int32_t needed);
    int32_t PriceOfMissingCards(const WeaponItem& weapon, int32_t needed);
    bool HasUpgradeCards(const WeaponItem& weapon);
};

}  // namespace Game::Cards
