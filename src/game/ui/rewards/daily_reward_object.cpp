/*
 * Draws one day of the login rewards and collects it. Show first sets the plain look and then lets
 * the past, seventh-day and currency cases override parts of it, so their order matters.
 * Collecting marks the day, hands out the reward, records it in the statistics and saves.
 */
#include "game/ui/rewards/daily_reward_object.h"

#include "engine/animation/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/save/save_manager.h"
#include "game/economy/rewards/daily_reward.h"
#include "game/progression/objectives/objective_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"

namespace UI::MainScreen::Popups {
namespace {

constexpr int32_t DaysInWeek = 7;
constexpr float BigDayScale = 1.2f;
constexpr Color DayColor(0.09f, 0.13f, 0.37f, 1);
constexpr Color BigDayColor(0.47f, 0.5f, 0.7f, 1);
constexpr Color BigDayTextColor(0.97f, 0.87f, 0.27f, 1);

}  // namespace

DEFINE_TYPE(DailyRewardObject) {
    FIELD(collectButton).Required();
    FIELD(dayText).Required();
    FIELD(collectText).Required();
    FIELD(itemNameText).Required();
    FIELD(itemCountText).Required();
    FIELD(onlyCountLabel).Required();
    FIELD(itemImage).Required();
    FIELD(background).Required();
    FIELD(glowImage).Required();
    FIELD(nextImage).Required();
    FIELD(border).Required();
    FIELD(tick).Required();
    FIELD(bigPictureScale);
    FIELD(bigPictureShift);
    OPERATION(CollectDailyReward);
    OPERATION(PlayEffectAndClosePopup);
}

// With today at 3, day 2 is ticked as "Collected", day 3 can be collected and day 4 reads
// "Upcoming". The reward must have an item, as it is dereferenced without a check.
void DailyRewardObject::Show(const Game::Inventory::InventoryTuple& reward, int32_t day, int32_t today) {
    const Game::Inventory::Item& item = *reward.InventoryItem;
    dayText->text = fmt::format("Day {0}", day);
    itemNameText->text = item.itemName;
    itemCountText->text = fmt::format("+{}", reward.ItemCount);
    itemImage->picture = item.Icon();
    background->color = DayColor;

    collectText->text = day == today ? "Collect" : "Upcoming";
    collectButton->SetInteractable(day == today);
    border->SetActive(day == today);
    // Has to follow the lines above, which label each day other than today "Upcoming".
    if (day < today) TickObjective();
    // Days 7, 14 and so on get the big look, which replaces the background colour set above.
    if (day % DaysInWeek == 0) ShowAsBigReward();

    // Currencies are recognised by a part of the item's name and show their own amount instead of
    // a name and an item count.
    if (Contains(item.itemName, "Coins")) {
        OnlyTextState(std::to_string(reward.Coins));
    } else if (Contains(item.itemName, "Gem")) {
        OnlyTextState(std::to_string(reward.Gems));
    }
}

void DailyRewardObject::ShowAsBigReward() {
    nextImage->SetActive(false);
    glowImage->SetActive(true);
    dayText->color = BigDayTextColor;
    background->color = BigDayColor;
    Node()->SetLocalScale(Vec3::One * BigDayScale);
    itemImage->Node()->SetLocalScale(Vec3::One * bigPictureScale);
    const Ref<UiRect> picture = UiRect::Of(itemImage->Node());
    // The shift is added to the current position, so a second call on the same object would move
    // the picture again. DailyRewardsPopup creates new objects for each listing.
    picture->SetAnchoredPosition(picture->AnchoredPosition() + bigPictureShift);
}

void DailyRewardObject::OnlyTextState(std::string OnlyCountContent) {
    onlyCountLabel->Node()->SetActive(true);
    onlyCountLabel->text = std::move(OnlyCountContent);
    itemNameText->Node()->SetActive(false);
    itemCountText->text.clear();
}

void DailyRewardObject::TickObjective() {
    tick->SetActive(true);
    collectText->text = "Collected";
    collectButton->SetInteractable(false);
    itemCountText->Node()->SetActive(false);
}

// The button is locked first, so a second tap cannot collect again. The day is worked out once,
// before anything is received, so the reward and both statistics carry the same number: with two
// received, it is 3.
void DailyRewardObject::CollectDailyReward() {
    TickObjective();
    const auto objectives = Game::Objectives::ObjectiveManager::Instance();
    const auto statistics = Managers::StatisticsManager::Instance();
    const int32_t day = objectives->ReceivedDailyRewardCount() + 1;
    statistics->SetInteger("WeeklyLoginRewardsReceived", day);
    objectives->DailyRewards()->ReceiveReward(day);
    statistics->SetInteger("LastReceivedReward", day);
    statistics->SetInteger("DailyRewardCollections", 1);
    // Both at once, so that a crash neither loses the reward nor offers it again.
    Managers::SaveManager::SaveGameData(Managers::SaveManager::SaveMode::Instant);
    statistics->SaveStatistics(true);
}

void DailyRewardObject::PlayEffectAndClosePopup() {
    Tween::Punch(ScaleOf(Node()), Vec3::One * 0.5f, 0.6f, 0, 0);
    // The delay is longer than the 0.6 of the punch, so the effect ends before the popup closes.
    CallAfter(1, &DailyRewardObject::ClosePopup);
}

void DailyRewardObject::ClosePopup() { PopupManager::Instance()->ClosePopup(); }

}  // namespace UI::MainScreen::Popups
