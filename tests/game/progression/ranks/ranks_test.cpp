/*
 * Runs the scoring at the end of a battle: recorded counts become rows of XP, their sum becomes
 * stars, and a win passes it on to the rank. The statistics manager holds the inputs, so each test
 * sets its counts before asking for a result. Event battles take their tallies from a separate
 * manager and keep their score away from the rank.
 */
#include "game/progression/ranks/ranked_manager.h"
#include "game/progression/ranks/xp_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/progression/timed_events/event_mission_data.h"
#include "game/progression/timed_events/event_stats_manager.h"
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
    // The first argument tells the outcome: 0 leaves the rank untouched, while 1 below adds the
    // whole sum.
    XpManager::Instance()->XpCalculator(0, 0, false, false);

    const auto& rows = XpManager::Instance()->GetXpPairGroup();
    ASSERT_EQ(rows.size(), 6u);
    // The kill row adds up the kinds of enemy: 10 riflemen and 2 snipers make 12 kills worth 1000
    // + 300.
    EXPECT_EQ(rows[0].Count, 12);
    EXPECT_EQ(rows[0].ResultValue, 1300);
    // 35 hits from 100 shots are 35 percent, and the sign stands before the number.
    EXPECT_EQ(rows[3].Prefixes + std::to_string(rows[3].Count) + rows[3].Name, "%35Accuracy Bonus");
    // Kills, then three head shots at 50 each, then the accuracy bonus, 2950 in all.
    EXPECT_EQ(XpManager::Instance()->TotalXp, 1300 + 150 + 1500);
    EXPECT_EQ(RankedManager::Instance()->CurrentRanked->_currentXp, 0);

    LoadGameScene();
    XpManager::Instance()->XpCalculator(1, 0, false, false);
    EXPECT_EQ(RankedManager::Instance()->CurrentRanked->_currentXp, 2950);
}

TEST_F(RanksTest, AThresholdOfAccuracyTakesTheHigherBonus) {
    // With 1000 shots the hits read as tenths of a percent. 34.9 percent is not rounded up to the
    // next bonus, 35 is enough for it, and more hits than shots earn no more than 100 percent
    // does.
    for (const auto& [hits, bonus] :
         {std::pair{0, 600}, {349, 600}, {350, 1500}, {750, 8000}, {1000, 17000}, {1200, 17000}}) {
        Record({{"CurrentAmmoSpent", 1000}, {"CurrentHits", hits}});
        EXPECT_EQ(XpManager::Instance()->CalculateAccuracyBonusXP(), bonus) << hits;
    }
}

TEST_F(RanksTest, AWinIsGradedByTheLevelsThresholdsAndABareFirstStarCountsNone) {
    using enum Game::Levels::LevelSaveData::LevelStatus;
    const auto level = XpManager::Instance()->GetCurrentLevelData();
    const auto counted = [] {
        // Reads the three star counters together, so that each case can compare them before and
        // after.
        const Ref<StatisticsManager> statistics = StatisticsManager::Instance();
        return std::array{statistics->GetInteger("TotalStars"), statistics->GetInteger("DailyStars"),
                          statistics->GetInteger("TotalThreeStars")};
    };
    struct Case {
        int32_t xp;
        Game::Levels::LevelSaveData::LevelStatus status;
        std::array<int32_t, 3> added;
    };
    // Any result gets at least one star, but the first is counted only above its threshold: at
    // Star1Min nothing is added, one point more adds 1. The second and third stars count from
    // their exact thresholds, and the last counter moves only on three stars.
    for (const Case& each : {Case{0, OneStar, {0, 0, 0}}, Case{level->Star1Min, OneStar, {0, 0, 0}},
                             Case{level->Star1Min + 1, OneStar, {1, 1, 0}}, Case{level->Star2Min, TwoStar, {2, 2, 0}},
                             Case{level->Star3Min, ThreeStar, {3, 3, 1}}}) {
        const auto before = counted();
        XpManager::Instance()->TotalXp = each.xp;
        // Grading also writes the counters, so it is called exactly once between the two readings.
        EXPECT_EQ(XpManager::Instance()->CalculateStar(), each.status) << each.xp;
        const auto after = counted();
        for (size_t key = 0; key < after.size(); ++key) EXPECT_EQ(after[key] - before[key], each.added[key]) << each.xp;
    }
}

TEST_F(RanksTest, AnEventBattleScoresItsTalliesAndItsTimeForTheEventAlone) {
    // Rifleman is listed twice, yet two kills must still be tallied as 2. Nobody is not listed and
    // adds nothing to the score.
    LoadGameScene("- EventStatsManager: {StatsXpData: [{key: Rifleman}, {key: Rifleman}, {key: GroupKill3}]}");
    EventStatsManager& tallies = *EventStatsManager::Instance();
    for (const char* key : {"Rifleman", "Rifleman", "GroupKill3", "Nobody"}) tallies.SetXpData(key);
    tallies.EventStats.HeadShots = 1;
    EXPECT_EQ(tallies.GetXpData("Rifleman"), 2);
    const int32_t scoreBefore = EventMissionData::Data().EventXP;

    XpManager::Instance()->XpCalculator(60);
    // Two riflemen, a head shot, a group of three, the bonus of a battle without a shot, and 60 s survived.
    const int32_t expected = 2 * 100 + 50 + 150 + 600 + 1830;
    EXPECT_EQ(XpManager::Instance()->TotalXp, expected);
    EXPECT_EQ(EventMissionData::Data().EventXP - scoreBefore, expected);
    // The ordinary kill row stays empty, since event kills are not recorded in the battle
    // statistics.
    EXPECT_EQ(XpManager::Instance()->GetXpPairGroup().at(0).Count, 0);
    EXPECT_EQ(RankedManager::Instance()->CurrentRanked->_currentXp, 0);
    EXPECT_EQ(StatisticsManager::Instance()->GetInteger("TotalGainedXP"), 0);
}

TEST_F(RanksTest, XpMovesUpOneRankAtATimeAndStopsAtTheLast) {
    const Ref<RankedManager> ranks = RankedManager::Instance();
    // A reference to the rank object, which is updated in place, so the later checks see each
    // promotion.
    const Ranked& rank = *ranks->CurrentRanked;
    ranks->AddXp(rank._maxXp - 1);
    EXPECT_FALSE(ranks->WasPromoted());
    // One point completes the first rank and the remaining 1,000,000 carry over. They are kept as
    // they are, without skipping through further ranks in the same call.
    ranks->AddXp(1'000'001);
    EXPECT_TRUE(ranks->WasPromoted());
    EXPECT_EQ(rank._levelNo, 2);
    EXPECT_EQ(rank._currentXp, 1'000'000);

    // As many wins as there are ranks is more than enough to reach the last one, whatever the
    // first two calls left.
    for (size_t win = 0; win < ranks->RankedData.size(); ++win) {
        ranks->AddXp(1'000'000);
        EXPECT_TRUE(ranks->CurrentRankedImage());
    }
    EXPECT_EQ(rank._name, ranks->RankedData.back()._name);
    // At the last rank the XP is held at its maximum, and neither promotion flag may stay raised.
    EXPECT_EQ(rank._currentXp, rank._maxXp);
    EXPECT_FALSE(ranks->WasPromoted() || ranks->IsLevelUp);
}

}  // namespace
