/*
 * Sets statistics, lets the objective manager judge them and collects rewards through the UI
 * mediator. Restarts in between show what is saved and when the daily objectives turn over. The
 * last test needs no game and checks only the rule for the days on which an objective appears.
 */
#include "game/progression/objectives/objective_manager.h"

#include "game/economy/items/general_inventory.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "support/game_test.h"

namespace {

using namespace Game::Objectives;
using Game::Inventory::GeneralInventory;
using Managers::StatisticsManager;
using ObjectivesTest = GameTest;

int32_t Statistic(std::string_view key) { return StatisticsManager::Instance()->GetInteger(key); }

TEST_F(ObjectivesTest, DailiesResetOnTheServersClockAndNotTheDevices) {
    StatisticsManager::Instance()->SetInteger("DailyLevelsPlayed", 3);
    ObjectiveManager::Instance()->CheckForObjectiveCompletion();

    // The device is three days ahead while only 23 hours pass on the server, so the finished daily
    // must still await collection.
    WallClock::ShiftDevice(TimeSpan::FromHours(72));
    WallClock::Advance(TimeSpan::FromHours(23));
    Restart();
    EXPECT_EQ(ObjectiveManager::Instance()->UnCollectedDailyRewardsExist(), 1);

    // The device now stands a day behind, 72 - 96 = -24 hours. The server's 23 + 1 hours complete
    // the day, and that alone resets the dailies.
    WallClock::ShiftDevice(TimeSpan::FromHours(-96));
    WallClock::Advance(TimeSpan::FromHours(1));
    Restart();
    EXPECT_EQ(ObjectiveManager::Instance()->UnCollectedDailyRewardsExist(), 0);
    EXPECT_EQ(Statistic("DailyLevelsPlayed"), 0);
    EXPECT_EQ(Statistic("TotalDaysLoggedIn"), 1);
}

TEST_F(ObjectivesTest, AChainPaysOnceAndPassesTheTurnOnAcrossARestart) {
    const auto first = ObjectiveManager::Instance()->MainObjectives().at(0);
    StatisticsManager::Instance()->SetInteger("TotalPlayerKills", 60);
    ObjectiveManager::Instance()->CheckForObjectiveCompletion();
    ASSERT_TRUE(first->AwaitsCollection());
    UIDataMediator::Instance()->CollectObjectiveReward(first);
    // The second call must pay nothing: the coins below hold the starting 15000 plus one reward.
    UIDataMediator::Instance()->CollectObjectiveReward(first);
    EXPECT_EQ(UIDataMediator::Instance()->CurrentCoins(), 15000 + first->Reward.amount);

    Restart();
    const auto second = ObjectiveManager::Instance()->MainObjectives().at(0);
    EXPECT_EQ(second->id, first->id + 1);
    // The next objective in the chain starts with the 60 kills already counted, because its steps
    // come from the running total.
    EXPECT_EQ(second->completedSteps, 60);
    EXPECT_TRUE(second->Reward.RewardItem->Icon());
}

TEST_F(ObjectivesTest, AnItemRewardWithoutAnAmountGrantsOne) {
    const auto objective = ObjectiveManager::Instance()->MainObjectives().at(0);
    const auto item = Assets::Load<Game::Inventory::Item>("ScriptObjects/Items/PowerUps/Bombshower");
    ASSERT_TRUE(item);
    // An amount of 0 on an item reward is paid as one piece.
    objective->Reward = {.RewardItem = item, .currency = ObjectiveReward::RewardCurrency::Item, .amount = 0};
    // Set by hand to make the reward collectable without earning it through statistics.
    objective->isCompleted = true;
    const int32_t held = GeneralInventory::FindItemCount(item->itemName);
    UIDataMediator::Instance()->CollectObjectiveReward(objective);
    EXPECT_EQ(GeneralInventory::FindItemCount(item->itemName), held + 1);
}

TEST(Objective, APeriodPicksItsDays) {
    // Day 6 is a multiple of 3 but not of 4. A period of 0 must give no day instead of being used
    // as a divisor, and -1 divides every day, so it appears.
    for (const auto& [period, appears] : {std::pair{3, true}, {4, false}, {0, false}, {-1, true}}) {
        const Objective objective{.dailyAppearance = Objective::DailyObjectiveAppearance::Period,
                                  .appearancePeriod = period};
        EXPECT_EQ(objective.AppearsOnDay(6), appears) << period;
    }
}

}  // namespace
