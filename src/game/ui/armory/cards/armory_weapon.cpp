/*
 * Fills one weapon's card from its data and the unlock manager, and handles its notice and
 * selection. The data must be set before any of the methods that show or check it, and
 * ClickCallback before a click or SelectCard. CheckForNotifications picks the notice to show, and
 * selecting the card registers it as read. For a weapon that has become unlockable, this also
 * plays a reveal on the active panel's animator, in three steps: a flag cleared at once, a delayed
 * start, and a state hook that settles the flags at the end.
 */
#include "game/ui/armory/cards/armory_weapon.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/armory/armory_ui.h"
#include "game/ui/armory/weapons_panel.h"

namespace UI::MainScreen::Armory {

namespace {

constexpr float RevealDelay = 0.5f;

UnlockManager& Rules() { return *UnlockManager::Instance(); }
// The enum counts from 0, so value 1 is shown and reported as tier 2.
int32_t TierNumberOf(const WeaponItem& weapon) { return static_cast<int32_t>(weapon.tier) + 1; }

}  // namespace

/// Ends the reveal of a newly unlocked weapon.
class ArmoryAnimatorUnlockedState : public AnimatorStateHook {
    DECLARE_TYPE(ArmoryAnimatorUnlockedState, AnimatorStateHook);

    // Restores the flag that RegisterNotificationRead cleared and lowers the one that
    // SetAnimatorUnlocked raised, so the animator rests in the unlocked condition.
    void OnStateExit(Animator& animator) override {
        animator.SetBool("Unlocked", true);
        animator.SetBool("UnlockAnimation", false);
    }
};

DEFINE_TYPE(ArmoryAnimatorUnlockedState) {}

DEFINE_TYPE(ArmoryWeapon) {
    FIELD(weaponName).Required();
    FIELD(weaponImage).Required();
    FIELD(levelText).Required();
    FIELD(levelSlider).Required();
    FIELD(ownedText).Required();
    FIELD(ownedTextBackground).Required();
    FIELD(tierText).Required();
    FIELD(selectionFrame).Required();
    FIELD(notificationIcon).Required();
    FIELD(lockedIcon).Required();
    FIELD(lockedOverlay).Required();
    FIELD(upgradeArrow).Required();
    FIELD(upgradeArrowAnimCurve);
    FIELD(upgradeArrowMaxHeight);
    FIELD(initColor);
    FIELD(upgradeColor);
    OPERATION(OnButtonClick);
    OPERATION(SelectCard);
}

void ArmoryWeapon::ShowData() {
    weaponName->SetText(ToUpper(data->name));
    weaponImage->picture = Rules().GetCurrentWeaponSprite(*data);
    tierText->SetText(std::to_string(TierNumberOf(*data)));
    // Secondary weapons leave the lock nodes as they are.
    if (data->type == WeaponItem::WeaponType::Secondary) return;
    // The weapon's own flag says that it starts out locked; the player's unlock state overrides
    // it.
    const bool locked = data->locked && !Rules().GetWeaponUnlockUpgradeState(*data)->IsUnlocked();
    lockedOverlay->SetActive(locked);
    lockedIcon->SetActive(locked);
}

void ArmoryWeapon::SetWeaponLevel() {
    const auto state = Rules().GetWeaponUnlockUpgradeState(*data);
    const int32_t held = Rules().GetWeaponCardCount(*data);
    // Cards count towards the unlock first, and towards the next upgrade once the weapon is
    // unlocked.
    const int32_t needed =
        state->IsUnlocked() ? Rules().GetWeaponUpgradeCardCount(*data) : Rules().GetWeaponUnlockCardCost(*data);
    const bool weaponUpgradeFulled = state->IsFullyUpgraded();
    const bool ready = !weaponUpgradeFulled && held >= needed;

    levelText->SetText(std::to_string(LevelNumberOf(*data)));
    // Holding 3 of 12 cards fills a quarter. A need of zero is already met by holding none, which
    // makes the card ready and keeps the division away from zero.
    levelSlider->fillAmount = weaponUpgradeFulled || ready ? 1 : static_cast<float>(held) / static_cast<float>(needed);
    upgradeArrow->Node()->SetActive(!weaponUpgradeFulled);
    upgradeArrow->SetColor(ready ? upgradeColor : initColor);
    // The old routine is stopped first, so repeated calls never leave two of them moving the same
    // arrow.
    bounce.Stop();
    if (ready) bounce = StartRoutine(BounceArrow());

    // A default weapon counts as owned without having been bought.
    const bool owned = state->IsBought() || data->defaultWeapon;
    ownedText->SetText(owned ? "OWNED" : " ");
    ownedTextBackground->SetActive(owned);
}

Routine ArmoryWeapon::BounceArrow() {
    const auto arrow = upgradeArrow->Get<UiRect>();
    const Vec2 rest = arrow->AnchoredPosition();
    // The loop has no end of its own; SetWeaponLevel stops it through the handle. Each position is
    // worked out from the resting place, not from the last frame: a curve value of 0.5 with a
    // height of 5 lifts the arrow by 2.5.
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        arrow->SetAnchoredPosition(rest + Vec2{0, upgradeArrowMaxHeight * upgradeArrowAnimCurve.Evaluate(elapsed)});
        co_await NextFrame();
    }
}

bool ArmoryWeapon::Applies(Notice notice) const {
    // Upgrade notices are ruled out for secondary weapons, which can still have the two weapon
    // notices.
    const bool primary = data->type != WeaponItem::WeaponType::Secondary;
    switch (notice) {
        case Notice::UpgradeBuyable: return primary && Rules().CheckUpgradeForPurchase(*data);
        case Notice::UpgradeUnlockable: return primary && Rules().CheckIfUpgradeUnlockingIsReady(*data);
        case Notice::WeaponBuyable:
            // Having the money is not enough; the weapon must be unlocked as well.
            return Rules().CheckIfCurrencyAvailableForBuying(*data) &&
                   Rules().GetWeaponUnlockUpgradeState(*data)->IsUnlocked();
        case Notice::WeaponUnlockable: return Rules().CheckWeaponCardsForUnlocks(*data);
    }
    return false;
}

void ArmoryWeapon::CheckForNotifications() {
    const auto level = Rules().GetWeaponUnlockUpgradeState(*data)->UpgradeLevel;
    unreadNotice.reset();
    // The kinds rise in weight, so the weightiest is left standing.
    for (const Notice notice : AllValues<Notice>()) {
        // If both upgrade notices apply and are unread, UpgradeBuyable wins. If it has been read
        // at this level, the lighter one counts as read too and the card shows nothing.
        if (Applies(notice) && !ArmoryNotificationBubbleManager::CheckIfNotificationIsRead(data->id, notice, level)) {
            unreadNotice = notice;
        }
    }
    SetNotification(unreadNotice.has_value());
}

void ArmoryWeapon::RegisterNotificationRead() {
    if (data->type == WeaponItem::WeaponType::Secondary) return;
    if (unreadNotice) {
        ArmoryNotificationBubbleManager::RegisterReadNotification(
            data->id, *unreadNotice, Rules().GetWeaponUnlockUpgradeState(*data)->UpgradeLevel);
    }
    // An empty optional equals no notice, so this runs only for an unread unlock. It must come
    // before CheckForNotifications, which overwrites unreadNotice.
    if (unreadNotice == Notice::WeaponUnlockable) {
        const auto panel = *ArmoryUI::ActiveWeaponsPanel;
        panel->WillUpdateAnimatorState = false;
        panel->WeaponUnlockAnimator()->SetBool("Unlocked", false);
        CallAfter(RevealDelay, &ArmoryWeapon::SetAnimatorUnlocked);
    }
    // With the record updated, this clears unreadNotice. OnButtonClick gets here twice, directly
    // and through SetSelected, and the second pass then finds nothing to register and does not
    // restart the reveal.
    CheckForNotifications();
    SetNotification(false);
}

void ArmoryWeapon::SetAnimatorUnlocked() {
    // The player may have moved on to a weapon that is still locked.
    const auto panel = *ArmoryUI::ActiveWeaponsPanel;
    if (panel->CurrentWeaponData == data) panel->WeaponUnlockAnimator()->SetBool("UnlockAnimation", true);
}

void ArmoryWeapon::SetSelected(bool selected) {
    if (selected) RegisterNotificationRead();
    selectionFrame->SetActive(selected);
}

std::vector<Ref<ArmoryWeapon>> ArmoryWeapon::CardsOfListing() const {
    return Node()->Parent()->GetAllInChildren<ArmoryWeapon>();
}

void ArmoryWeapon::OnButtonClick() {
    RegisterNotificationRead();
    // Clearing the frame of the other cards leaves their notices unread.
    for (const auto& card : CardsOfListing()) card->SetSelected(card == this);
    SendAnalyzeArmoryWeaponData(*data);
    ClickCallback(data, orderIndex);
}

void ArmoryWeapon::SelectCard(const std::string& weaponCardName) {
    for (const auto& card : CardsOfListing()) {
        // A weapon without a card item never matches. If no card matches, all frames are cleared
        // and no callback runs. Unlike a click, this sends no statistics.
        const bool wanted = card->data->usedCard && card->data->usedCard->itemName == weaponCardName;
        card->SetSelected(wanted);
        if (wanted) ClickCallback(card->data, card->orderIndex);
    }
}

void ArmoryWeapon::SendAnalyzeArmoryWeaponData(const WeaponItem& itemData) {
    const std::string typeName = NameOf(itemData.type);
    // Keeps the first letter and lowers the rest, so SECONDARY would become Secondary. The name
    // must not be empty.
    const std::string type = typeName.front() + ToLower(typeName.substr(1));
    const std::string name = Without(itemData.name, " _-");
    // A secondary weapon of tier value 1 named "Big-Shot 5" counts under ArmorySecondaryT2BigShot5
    // and is sent as armory_secondary_t2_bigshot5.
    const std::string key = fmt::format("Armory{0}T{1}{2}", type, TierNumberOf(itemData), name);
    const auto statistics = Managers::StatisticsManager::Instance();
    statistics->ChangeDeltaInteger(key, 1);
    Log::Info("StatisticsSSTest{}", statistics->GetInteger(key));
    Managers::EventManager::Instance()->InvokeArmoryDirectionsEvent(
        ToLower(fmt::format("Armory_{0}_t{1}_{2}", type, TierNumberOf(itemData), name)));
}

}  // namespace UI::MainScreen::Armory
