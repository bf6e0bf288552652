#include "game/progression/ranks/ranked_manager.h"
#include "game/progression/ranks/xp_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "support/game_test.h"

namespace {

using namespace Managers;
using RanksTest = GameTest;

void Record(std::initializer_list<std::pair<const char*, int32_t>> counts) {
    for (const auto& [key, count] : counts) StatisticsManager::Instance()->SetInteger(key, count);
}

TEST_F(RanksTest, ABattleIsSummedIntoSixRowsAndOnlyAWinReachesTheRank) {
    Record(
        {{"CurrentPlayerKillsRiflemanCount", 10}, {"CurrentPlayerKillsSniperCount", 2}, {"CurrentPlayerHeadShot", 3}});
    Record({{"CurrentAmmoSpent", 100}, {"CurrentHits", 35}});
    XpManager::Instance()->XpCalculator(0, 0, false, false);

    const auto& rows = XpManager::Instance()->GetXpPairGroup();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].Count, 12);
    EXPECT_EQ(rows[0].ResultValue, 1300);
    EXPECT_EQ(rows[3].Prefixes + std::to_string(rows[3].Count) + rows[3].Name, "%35Accuracy Bonus");
    EXPECT_EQ(XpManager::Instance()->TotalXp, 1300 + 150 + 1500);
    EXPECT_EQ(RankedManager::Instance()->CurrentRanked->_currentXp, 0);

    LoadGameScene();
    XpManager::Instance()->XpCalculator(1, 0, false, false);
    EXPECT_EQ(RankedManager::Instance()->CurrentRanked->_currentXp, 2950);
}

TEST_F(RanksTest, AThresholdOfAccuracyTakesTheHigherBonus) {
    for (const auto& [hits, bonus] :
         {std::pair{0, 600}, {349, 600}, {350, 1500}, {750, 8000}, {1000, 17000}, {1200, 17000}}) {
        Record({{"CurrentAmmoSpent", 1000}, {"CurrentHits", hits}});
        EXPECT_EQ(XpManager::Instance()->CalculateAccuracyBonusXP(), bonus) << hits;
    }
}

TEST_F(RanksTest, XpMovesUpOneRankAtATimeAndStopsAtTheLast) {
    const Ref<RankedManager> ranks = RankedManager::Instance();
    const Ranked& rank = *ranks->CurrentRanked;
    ranks->AddXp(rank._maxXp - 1);
    EXPECT_FALSE(ranks->WasPromoted());
    ranks->AddXp(1'000'001);
    EXPECT_TRUE(ranks->WasPromoted());
    EXPECT_EQ(rank._levelNo, 2);
    EXPECT_EQ(rank._currentXp, 1'000'000);

    for (size_t win = 0; win < ranks->RankedData.size(); ++win) {
        ranks->AddXp(1'000'000);
        EXPECT_TRUE(ranks->CurrentRankedImage());
    }
    EXPECT_EQ(rank._name, ranks->RankedData.back()._name);
    EXPECT_EQ(rank._currentXp, rank._maxXp);
    EXPECT_FALSE(ranks->WasPromoted() || ranks->IsLevelUp);
}

}  // namespace
