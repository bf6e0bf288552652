/*
 * Fills the objectives page and turns finished objectives into payouts. Collecting has two stages:
 * each row adds its reward to the running totals, retires its objective and destroys its node, and
 * then HandOverTotals pays the sums in one go and resets them. A single collection rebuilds the
 * whole page through PullData, while CollectAll keeps the remaining rows and just saves and
 * refreshes the badges. The current category decides which list CollectAll walks, whether the
 * timer runs and which count enables the button.
 */
#include "game/ui/rewards/objectives_ui.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/extensions.h"
#include "game/core/save/save_manager.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item_to_method_manager.h"
#include "game/economy/rewards/daily_reward.h"
#include "game/economy/rewards/reward_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/objectives/objective_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/framework/ui_helper.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/loot/chest_controller.h"
#include "game/ui/map/button_notification_manager.h"
#include "game/ui/rewards/enabled_box_field.h"
#include "game/ui/rewards/objective_field.h"

namespace UI::MainScreen::Objectives {
namespace {

using namespace Game::Objectives;
using Game::Inventory::GeneralInventory;
using Game::Inventory::Item;
using Managers::EventManager;
using Managers::StatisticsManager;
using Utilities::Extensions::DestroyAllChildren;

// Sets how many day boxes are drawn. The reward shown beside them is bounded by the length of the
// reward list instead.
constexpr int32_t StreakDays = 6;

// Puts objectives that await collection first, then sorts by the key. The negation does this,
// because false sorts before true: ids 3 (awaiting), 1 (ongoing) and 2 (awaiting) come out as 2,
// 3, 1. Equal keys keep their incoming order, and the list is taken by value, so the caller's
// order is untouched.
template <class Key>
ObjectiveList SortedBy(ObjectiveList objectives, Key Objective::*key) {
    std::stable_sort(objectives.begin(), objectives.end(), [&](const auto& a, const auto& b) {
        return std::pair(!a->AwaitsCollection(), (*a).*key) < std::pair(!b->AwaitsCollection(), (*b).*key);
    });
    return objectives;
}

// The badge's first child must carry a Text. It is written even at zero, when the badge itself is
// hidden.
void ShowBadge(SceneNode& badge, int32_t count) {
    badge.SetActive(count > 0);
    badge.Child(0)->Get<Text>()->text = std::to_string(count);
}

void SaveObjectivesAndStatistics() {
    ObjectiveManager::Instance()->SaveObjectives(true);
    StatisticsManager::Instance()->SaveStatistics(true);
}

}  // namespace

DEFINE_TYPE(ObjectivesUI) {
    FIELD(chestController).Required();
    FIELD(dayStreakPrefab).Required();
    FIELD(dayStreakAreaRect).Required();
    FIELD(dailyRewardImage).Required();
    FIELD(dailyRewardName).Required();
    FIELD(collectAllButton).Required();
    FIELD(objectivePrefab).Required();
    FIELD(dailyObjectivesAreaRect).Required();
    FIELD(seasonalObjectivesAreaRect).Required();
    FIELD(dailyObjectivesTab).Required();
    FIELD(seasonalObjectivesTab).Required();
    FIELD(missionRefreshText).Required();
    FIELD(missionTimerArea).Required();
    FIELD(mainObjectiveNotification).Required();
    FIELD(dailyObjectiveNotification).Required();
    OPERATION(OpenCategory);
    OPERATION(CollectAll);
}

// The tick arrives whichever tab is open, which is why RefreshTimerText checks the tab itself.
void ObjectivesUI::OnStart() { UIManager::UpdatePerSecondTicked->Subscribe(this, &ObjectivesUI::RefreshTimerText); }

void ObjectivesUI::OnDisable() {
    ButtonNotificationManager::lastCheckedUncollectedObjectiveListState =
        ObjectiveManager::Instance()->UnCollectedRewards();
}

// Rebuilds both lists whichever tab is shown, so OpenCategory can switch by visibility alone. It
// also runs after a single collection, when the retired objective has to leave the list.
void ObjectivesUI::PullData() {
    const ObjectiveData data = UIDataMediator::Instance()->GetObjectiveData();
    SaveObjectivesAndStatistics();
    ShowLoginStreak();
    ListObjectives(SortedBy(data.dailyObjectives, &Objective::id), dailyObjectivesAreaRect);
    ListObjectives(SortedBy(data.seasonalObjectives, &Objective::description), seasonalObjectivesAreaRect);
    CheckNotifications();
    RefreshTimerText();
}

void ObjectivesUI::ShowLoginStreak() {
    DestroyAllChildren(dayStreakAreaRect);
    for (int32_t day = 1; day <= StreakDays; ++day) {
        const Ref<SceneNode> box = Instantiate(dayStreakPrefab, dayStreakAreaRect);
        UIHelper::FindAndSetTextField(box, "DayText", fmt::format("Day {}", day));
        // With 3 rewards received, boxes 1 to 3 are marked and 4 to 6 are not; a count above 6
        // marks them all.
        box->Get<EnabledBoxField>()->SetMarked(day <= ObjectiveManager::Instance()->ReceivedDailyRewardCount());
    }

    // The stored day counts from 1 while the list counts from 0. With 7 rewards, a stored 0
    // becomes day 1 and reads index 0, and a stored 9 becomes day 7 and reads index 6. The list
    // must hold at least one reward, since the clamp needs its upper bound to be no less than 1.
    const auto& rewards = ObjectiveManager::Instance()->DailyRewards()->RewardsList;
    const int32_t lastDay =
        std::clamp(StatisticsManager::Instance()->GetInteger("LastReceivedReward"), 1, Count(rewards));
    const Item& item = *rewards.at(static_cast<size_t>(lastDay - 1)).InventoryItem;
    dailyRewardImage->picture = item.Icon();
    dailyRewardName->text = item.itemName;
}

void ObjectivesUI::ListObjectives(ObjectiveList objectives, Ref<SceneNode> area) {
    DestroyAllChildren(area);
    for (const auto& objective : objectives) {
        // The last of a chain stays its group's active one.
        if (objective->isCollected) continue;
        const Ref<SceneNode> row = Instantiate(objectivePrefab, area);
        row->SetName(fmt::format("Objective{}", objective->id));
        row->Get<ObjectiveField>()->Show(objective, this);
    }
}

// Both badges are refreshed, but the button follows the open tab alone: with no daily rewards and
// 2 main ones, it is disabled on the daily tab although the main badge shows 2. Hence this has to
// run after a tab change as well as after a collection.
void ObjectivesUI::CheckNotifications() {
    const int32_t main = ObjectiveManager::Instance()->UnCollectedMainRewardsExist();
    const int32_t daily = ObjectiveManager::Instance()->UnCollectedDailyRewardsExist();
    ShowBadge(*mainObjectiveNotification, main);
    ShowBadge(*dailyObjectiveNotification, daily);
    collectAllButton->SetInteractable((ShowsDailies() ? daily : main) > 0);
}

// The reset falls 24 hours after the last one. It is compared with UTC, so the stored reset time
// must be UTC too: a reset at 00:00 leaves 2 hours 30 minutes at 21:30.
void ObjectivesUI::RefreshTimerText() {
    if (!ShowsDailies()) return;
    const DateTime nextReset = ObjectiveManager::Instance()->LastDailyResetTime() + TimeSpan::FromDays(1);
    missionRefreshText->text = UIHelper::ClockText(nextReset - DateTime::UtcNow());
}

void ObjectivesUI::OpenCategory(int32_t catName) {
    const auto category = static_cast<ObjectiveCategoryNames>(catName);
    // Stores the new category and compares the old one in a single step, so choosing the open tab
    // again sends no second screen view. Daily is the initial value, so a first call with 0
    // returns here and relies on the daily tab already being visible.
    if (std::exchange(_currentCatName, category) == category) return;
    EventManager::Instance()->InvokeScreenView(fmt::format("menu_objectives_{}", NameOf(category)));
    missionTimerArea->SetActive(ShowsDailies());
    dailyObjectivesTab->SetActive(ShowsDailies());
    seasonalObjectivesTab->SetActive(!ShowsDailies());
    CheckNotifications();
}

// After true is returned, the row must not be used again: its node has been destroyed and PullData
// has rebuilt the list. Paying out comes before PullData because PullData saves the objectives as
// collected.
bool ObjectivesUI::CollectReward(ObjectiveField& objField) {
    if (!FindTotalRewardAndDestroyField(objField)) return false;
    HandOverTotals();
    PullData();
    return true;
}

void ObjectivesUI::CollectAll() {
    const Ref<SceneNode> area = ShowsDailies() ? dailyObjectivesAreaRect : seasonalObjectivesAreaRect;
    bool anyCollected = false;
    // The compound assignment evaluates its right side for each row. A short-circuiting "or" would
    // stop collecting after the first success.
    for (const auto& row : area->GetAllInChildren<ObjectiveField>())
        anyCollected |= FindTotalRewardAndDestroyField(*row);
    // Without this return, an empty popup would open and the use would be counted in the
    // statistics.
    if (!anyCollected) return;
    HandOverTotals();
    StatisticsManager::Instance()->ChangeDeltaInteger("MainMenuCollectAll", 1);
    SaveObjectivesAndStatistics();
    CheckNotifications();
}

bool ObjectivesUI::FindTotalRewardAndDestroyField(ObjectiveField& objField) {
    // This copy keeps the objective alive while it is retired and its row destroyed; the reward
    // reference below points into it.
    const std::shared_ptr<Objective> objective = objField.objective;
    if (!objective->AwaitsCollection()) return false;
    EventManager::Instance()->InvokeUnlockAchivement(std::to_string(objective->id));

    const ObjectiveReward& reward = objective->Reward;
    // Coins and gems are merely added up here and paid later by HandOverTotals, so collecting many
    // rows opens one popup.
    switch (reward.currency) {
        case ObjectiveReward::RewardCurrency::Coins: _totalCoins += reward.Amount(); break;
        case ObjectiveReward::RewardCurrency::Gems: _totalDiamonds += reward.Amount(); break;
        case ObjectiveReward::RewardCurrency::Item: AddItemReward(reward.RewardItem, reward.Amount()); break;
    }
    ObjectiveManager::Instance()->Retire(objective);
    objField.Node()->Destroy();
    return true;
}

void ObjectivesUI::AddItemReward(const std::shared_ptr<Item>& item, int32_t amount) {
    // An extra takes effect through its named method, which is called once whatever the amount;
    // the item is listed just so that it gets a card.
    if (item->type == Item::ItemType::Extras) {
        _totalItems.push_back(item);
        return ItemToMethodManager::Instance()->CallItemMethod(item->scriptMethodName);
    }
    // Each unit is handled separately, so 3 chests mean three independent rolls of drops, coins
    // and diamonds, and 3 power-ups make three cards. Power-ups and weapon cards enter the
    // inventory at once, unlike currency, which waits for the hand-over.
    for (int32_t unit = 0; unit < amount; ++unit) {
        if (const auto chest = std::dynamic_pointer_cast<Game::Rewards::Chest>(item)) {
            const auto drops = Game::Rewards::RewardManager::Instance()->CalculateRngDrops(chest->possibleDrops);
            _totalItems.insert(_totalItems.end(), drops.begin(), drops.end());
            _totalCoins += chest->RollCoins();
            _totalDiamonds += chest->RollDiamonds();
        } else if (item->type == Item::ItemType::PowerUp || item->type == Item::ItemType::WeaponCard) {
            GeneralInventory::AddItem(_totalItems.emplace_back(item));
        }
    }
}

void ObjectivesUI::HandOverTotals() {
    // Taking the totals and zeroing them together lets the next collection start from nothing. The
    // local copies are needed because each sum is used twice, for the cards and for the balance.
    const int32_t coins = std::exchange(_totalCoins, 0);
    const int32_t diamonds = std::exchange(_totalDiamonds, 0);
    Popups::PopupManager::Instance()->OpenCollectAllPopup();
    chestController->CreateObjCards(std::exchange(_totalItems, {}), coins, diamonds);
    UIDataMediator::Instance()->AddCoins(coins);
    UIDataMediator::Instance()->AddDiamonds(diamonds);
    // The objectives are about to be saved as collected, so their rewards must not wait for the server.
    Managers::SaveManager::SaveGameData(Managers::SaveManager::SaveMode::Instant);
}

}  // namespace UI::MainScreen::Objectives
