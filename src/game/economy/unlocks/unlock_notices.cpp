// The half of UnlockManager that counts and lists weapons for the armory's notices.
#include "game/economy/unlocks/unlock_manager.h"
#include "game/ui/armory/armory_notification_registry.h"
#include "game/ui/framework/ui_data_mediator.h"

namespace Game::Cards {
namespace {

using Notice = ArmoryNotificationRegistry::ArmoryNotificationType;
using WeaponItem = UnlockManager::WeaponItem;
using WeaponList = UnlockManager::WeaponList;
using WeaponType = WeaponItem::WeaponType;

// Answers whether a notice holds for a weapon now, whether or not the player has seen it. The
// counts for all weapons use this directly, while the category lists go through IsUnread and so
// drop notices already read.
bool Applies(Notice notice, const WeaponItem& weapon) {
    UnlockManager& rules = *UnlockManager::Instance();
    // A default weapon never raises the unlock or buy notice, even with its locked flag set. The
    // two upgrade notices ignore this value.
    const bool needsUnlocking = weapon.locked && !weapon.defaultWeapon;
    switch (notice) {
        case Notice::WeaponUnlockable: return needsUnlocking && rules.CheckWeaponCardsForUnlocks(weapon);
        case Notice::WeaponBuyable:
            // Two records are read here: the item's own locked flag and the stored upgrade state.
            // A weapon is buyable while the item still says locked but its state already says
            // Unlocked, so unlocking precedes buying.
            return needsUnlocking && rules.GetWeaponUnlockUpgradeState(weapon)->IsUnlocked() &&
                   rules.CheckWeaponForBuying(weapon);
        case Notice::UpgradeUnlockable: return rules.CheckIfUpgradeUnlockingIsReady(weapon);
        case Notice::UpgradeBuyable: return rules.CheckUpgradeForPurchase(weapon);
    }
    // Reached for a notice value without a case above, which then applies to no weapon.
    return false;
}

// The read mark is looked up by weapon, notice and upgrade level together, so the level has to be
// fetched from the stored state first.
bool IsUnread(Notice notice, const WeaponItem& weapon) {
    const UpgradeLevel level = UnlockManager::Instance()->GetWeaponUnlockUpgradeState(weapon)->UpgradeLevel;
    return Applies(notice, weapon) &&
           !UI::MainScreen::Armory::ArmoryNotificationBubbleManager::CheckIfNotificationIsRead(weapon.id, notice,
                                                                                               level);
}

// Applies yields a bool, which adds 1 or 0. The sum ignores read marks.
int32_t CountPrimaries(Notice notice) {
    int32_t count = 0;
    for (const auto& weapon : UIDataMediator::GetAllWeaponData(false)) count += Applies(notice, *weapon);
    return count;
}

// Filters a local list, keeping the weapons that pass the test; the list's order is kept.
template <class Test>
WeaponList WeaponsThat(WeaponType kind, Test test) {
    WeaponList weapons = UIDataMediator::GetWeaponData(kind, UIDataMediator::ItemLookupType::All);
    std::erase_if(weapons, [&](const auto& weapon) { return !test(*weapon); });
    return weapons;
}

WeaponList WithUnread(Notice notice, WeaponType kind) {
    return WeaponsThat(kind, [&](const WeaponItem& weapon) { return IsUnread(notice, weapon); });
}

}  // namespace

int32_t UnlockManager::UnlockableWeaponCount() { return CountPrimaries(Notice::WeaponUnlockable); }
int32_t UnlockManager::BuyableWeaponCount() { return CountPrimaries(Notice::WeaponBuyable); }
int32_t UnlockManager::UpgradableWeaponCount() { return CountPrimaries(Notice::UpgradeUnlockable); }
int32_t UnlockManager::UpgradePurchasableWeaponCount() { return CountPrimaries(Notice::UpgradeBuyable); }
// Adds two separate counts, so a weapon for which both notices hold counts twice: 3 unlockable and
// 2 upgradable weapons give 5, even if one is in both.
int32_t UnlockManager::CountOfPossibleInteractions() { return UnlockableWeaponCount() + UpgradableWeaponCount(); }

WeaponList UnlockManager::GetUnlockableWeaponsByCategory(WeaponType kind) {
    return WithUnread(Notice::WeaponUnlockable, kind);
}

WeaponList UnlockManager::GetBuyableWeaponsByCategory(WeaponType kind) {
    return WithUnread(Notice::WeaponBuyable, kind);
}

WeaponList UnlockManager::GetUpgradableWeaponsByCategory(WeaponType kind) {
    return WithUnread(Notice::UpgradeUnlockable, kind);
}

WeaponList UnlockManager::GetUpgradePurchasableWeaponsByCategory(WeaponType kind) {
    return WithUnread(Notice::UpgradeBuyable, kind);
}

// Counts weapons, not notices: any_of stops at the first unread notice, so a weapon with three of
// them still adds 1.
int32_t UnlockManager::GetUniqueNotificationCountByCategory(WeaponType kind) {
    const std::vector<Notice> notices = AllValues<Notice>();
    return Count(WeaponsThat(kind, [&](const WeaponItem& weapon) {
        return std::any_of(notices.begin(), notices.end(), [&](Notice notice) { return IsUnread(notice, weapon); });
    }));
}

int32_t UnlockManager::GetUniqueNotificationCountTotal() {
    int32_t count = 0;
    // The total covers just these three kinds; a weapon of another kind would have to be added
    // here to be counted.
    for (const WeaponType kind : {WeaponType::MachineGun, WeaponType::SniperRifle, WeaponType::AntiAir}) {
        count += GetUniqueNotificationCountByCategory(kind);
    }
    return count;
}

// Unlike the WeaponBuyable notice, this does not ask for an Unlocked state: it finds weapons that
// could be unlocked and also pass the buying check. Read marks play no part.
WeaponList UnlockManager::GetBothUnlockableAndBuyableWeaponsByCategory(WeaponType kind) {
    return WeaponsThat(kind, [&](const WeaponItem& weapon) {
        return Applies(Notice::WeaponUnlockable, weapon) && CheckWeaponForBuying(weapon);
    });
}

int32_t UnlockManager::GetEquippableWeaponsByCategory(WeaponType kind) {
    return Count(WeaponsThat(kind, [&](const WeaponItem& weapon) { return CheckIfWeaponIsEquippable(weapon); }));
}

}  // namespace Game::Cards
