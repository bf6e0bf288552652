/*
 * Writes statistics of different kinds, relaunches the engine and resets one scope to see which
 * values remain. A catalogue supplies the scope of each key, also for saves that hold nothing but
 * numbers.
 */
#include "game/progression/statistics/statistics_manager.h"

#include "support/engine_test.h"

namespace {

using Managers::StatisticsManager;
using Managers::StatisticsManagerSaveData;

class StatisticsManagerTest : public EngineTest {
protected:
    static StatisticsManager& Statistics() { return *StatisticsManager::Instance(); }
};

TEST_F(StatisticsManagerTest, ValuesKeepTheirKindAcrossARestartAndResetByScope) {
    Statistics().ChangeDeltaInteger("TotalWins", 3);
    Statistics().SetInteger("CurrentHits", 10);
    Statistics().SetInteger("CurrentAmmoSpent", 40);
    Statistics().SetString("CurrentDifficultyEnum", "12");
    // TotalWins is already an integer, so the float must not replace its 3.
    Statistics().SetFloat("TotalWins", 9.5f);
    Relaunch();
    // 10 hits from 40 shots are 25 percent.
    EXPECT_EQ(StatisticsManager::CalculatePlayerAccuracy(), 25);
    EXPECT_EQ(Statistics().GetString("CurrentDifficultyEnum"), "12");
    // A string is not converted: 12 stored as text reads as the integer 0.
    EXPECT_EQ(Statistics().GetInteger("CurrentDifficultyEnum"), 0);
    EXPECT_EQ(Statistics().GetInteger("SessionCycle"), 4);

    Statistics().ResetLevelStatistics();
    // With hits and shots both cleared the accuracy is 0, without a division by zero. Totals
    // outlive the reset.
    EXPECT_EQ(StatisticsManager::CalculatePlayerAccuracy(), 0);
    EXPECT_EQ(Statistics().GetInteger("TotalWins"), 3);
}

TEST_F(StatisticsManagerTest, AnOlderSaveTakesScopesAndMissingKeysFromTheCatalogue) {
    StatisticsManagerSaveData::Data()._statistics = {{"TotalWins", 8}, {"SessionCycle", 5}};
    Statistics().ChangeDeltaInteger("TotalLosses", 3);
    // A key outside the catalogue raises an error and is not stored, so it reads 0 below.
    Statistics().SetInteger("Unheard", 1);
    EXPECT_TRUE(TakeError("'Unheard'"));

    Statistics().ResetLevelStatistics();
    for (const auto& [key, value] :
         {std::pair{"TotalWins", 8}, {"TotalLosses", 3}, {"SessionCycle", 6}, {"Unheard", 0}}) {
        EXPECT_EQ(Statistics().GetInteger(key), value) << key;
    }
}

}  // namespace
