/*
 * Checks how the XP earned on the beach becomes the starting difficulty when the player returns to
 * the main menu. Each case writes kill counts into the statistics, has XpManager work out the XP,
 * and then lets TutorialDeathController store the result and leave.
 */
#include "game/battle/units/difficulty/progress_difficulty_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/xp_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/progression/tutorials/tutorial_death_controller.h"
#include "support/game_test.h"

namespace {

using Result = ProgressDifficultySaveData::TutorialResult;
using TutorialEndingTest = GameTest;

TEST_F(TutorialEndingTest, TheBeachsKillXpSetsTheStartingDifficultyUnlessTheFightWasSkipped) {
    struct Case {
        int32_t riflemen, grenadiers;  // 100 and 120 XP each
        bool skipped;
        Result result;
    };
    // The cases stand on both sides of each limit: 480 XP is low, 500 and 980 are normal, 1000 is
    // high. The last repeats 1000 with the fight skipped, which must win over the XP.
    for (const Case each :
         {Case{0, 4, false, Result::LowXp}, Case{5, 0, false, Result::NormalXp}, Case{5, 4, false, Result::NormalXp},
          Case{10, 0, false, Result::HighXp}, Case{10, 0, true, Result::Skip}}) {
        LoadGameScene("- {name: Ending, TutorialDeathController: {}}");
        const Ref<Managers::StatisticsManager> statistics = Managers::StatisticsManager::Instance();
        statistics->SetInteger("CurrentPlayerKillsRiflemanCount", each.riflemen);
        statistics->SetInteger("CurrentPlayerKillsGrenadierCount", each.grenadiers);
        // Has to follow the kill counts, which it reads, and precede the ending, which uses its
        // total.
        Managers::XpManager::Instance()->XpCalculator(0, 0, false, false);
        const Ref<TutorialDeathController> ending = On<TutorialDeathController>("Ending");
        ending->SkippedFight = each.skipped;
        ending->GoBackToMainMenu();

        const int32_t xp = each.riflemen * 100 + each.grenadiers * 120;
        EXPECT_EQ(ProgressDifficultyManager::Instance()->CurrentProgressData().tutorialResult, each.result) << xp;
        EXPECT_TRUE(Game::Levels::LevelProgressManager::Instance()->beachTutorialCompleted);
        // The menu has to be loaded before the next case replaces the scene.
        ASSERT_TRUE(WaitForScene("MainSceneNew"));
    }
}

}  // namespace
