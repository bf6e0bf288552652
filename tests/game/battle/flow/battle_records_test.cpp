/*
 * Ends three battles in different ways, by a pause, a win and a surrender, and looks in the log
 * for the record that the backend received of each.
 */
#include "rig_test.h"

namespace {

using BattleRecordsTest = RigTest;

TEST_F(BattleRecordsTest, TheBackendHearsOfAnInterruptedAWonAndAnAbandonedBattle) {
    // The three flag texts differ, so the record of an earlier battle cannot satisfy a later wait.
    const auto backendKept = [this](std::string_view flags) {
        return WaitUntil([=, this] { return WasLogged(flags); }, 5);
    };
    StartBattle();
    Application::Current().SetPaused(true);
    Application::Current().SetPaused(false);
    EXPECT_TRUE(backendKept(R"("IsCompleted":false,"IsUnCompleted":true,"IsSurrender":false)"));
    EXPECT_TRUE(backendKept("AdAnalyze:"));

    StartBattle();
    // Set after the start and before the win, so that this battle's record carries it, as
    // "NoPowerUpUseThree":2.
    Managers::StatisticsManager::Instance()->SetInteger("LevelBombShowerUsedCount", 2);
    Director().OnAllGoalsCompleted();
    EXPECT_TRUE(backendKept(R"("IsCompleted":true,"IsUnCompleted":false,"IsSurrender":false,"IsSuccess":true)"));
    EXPECT_TRUE(WasLogged(R"("AlliedLeftXP":1200,"PowerUpUsedXP":300,)"));
    EXPECT_TRUE(WasLogged(R"("NoPowerUpUseTwo":0,"NoPowerUpUseThree":2)"));

    StartBattle();
    Director().OnLeaveMission();
    EXPECT_TRUE(backendKept(R"("IsCompleted":true,"IsUnCompleted":false,"IsSurrender":true,"IsSuccess":false)"));
    // The interrupted battle does not count as a loss; the abandoned one does.
    EXPECT_EQ(Statistic("TotalLosses"), 1);
}

}  // namespace
