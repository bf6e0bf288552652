/*
 * Checks difficulty in two layers: the level chosen before a battle from earlier results, and the
 * steering of damage and planned curves while a battle runs. The first group needs no battlefield;
 * it sets the current level, asks for a difficulty and registers a result, so the history saved by
 * one call decides what the next returns. The second group feeds curves to the evaluator or lets
 * time pass on a real field, then reads the multipliers and graphs. Order matters throughout,
 * since a difficulty reflects the results registered before it.
 */
#include "battlefield_test.h"
#include "engine/ui/text.h"
#include "game/battle/units/difficulty/difficulty_changer.h"
#include "game/battle/units/difficulty/difficulty_evaluator.h"
#include "game/battle/units/difficulty/effort_manager.h"
#include "game/battle/units/difficulty/graph_adapter.h"
#include "game/battle/units/difficulty/graph_chooser.h"
#include "game/battle/units/difficulty/progress_difficulty_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/progression/levels/level_progress_manager.h"

using enum Difficulties;
using Game::Levels::LevelProgressManager;
using Tutorial = ProgressDifficultySaveData::TutorialResult;

namespace {

class ProgressDifficulty : public GameTest {
protected:
    static ProgressDifficultyManager& History() { return *ProgressDifficultyManager::Instance(); }

    /// Gives the difficulty that the battle is played at.
    static Difficulties Play(int32_t levelIndex, bool wins) {
        // The level is set first, as the history may be judged per level. The result is registered
        // after the recalculation, so wins affects the next call and not the value returned here.
        LevelProgressManager::Instance()->CurrentLevelID = LevelProgressManager::Instance()->IndexToID(levelIndex);
        const Difficulties difficulty = History().ReCalculateDifficulty();
        wins ? History().RegisterWin() : History().RegisterLose();
        return difficulty;
    }
};

std::shared_ptr<GraphData> Curve(std::vector<int32_t> counts) {
    const auto curve = std::make_shared<GraphData>();
    curve->datas = std::move(counts);
    return curve;
}

}  // namespace

// Two battles are played per case. The first expects the start set by the tutorial result, the
// second expects that start moved by how the first ended: HighXp starts at Hard, then a win gives
// VeryHard and a loss gives Normal.
TEST_F(ProgressDifficulty, TheTutorialAndTheFirstLevelSetTheStart) {
    struct Start {
        Tutorial tutorial;
        bool wins;
        Difficulties first, second;
    };
    // Keeps counting over the cases, 1 to 8, so no case replays a level index of an earlier one.
    int32_t level = 0;
    for (const Start start :
         {Start{Tutorial::Skip, true, Normal, Hard}, Start{Tutorial::LowXp, false, Easy, Easiest},
          Start{Tutorial::HighXp, true, Hard, VeryHard}, Start{Tutorial::HighXp, false, Hard, Normal}}) {
        // Must come before the tutorial result is set, so that the case starts without the results
        // of the one before it.
        Save().progressDifficultySaveData.reset();
        History().SetTutorialDifficulty(start.tutorial);
        EXPECT_EQ(Play(++level, start.wins), start.first);
        EXPECT_EQ(Play(++level, true), start.second);
        EXPECT_TRUE(History().CurrentProgressData().onBoardingCompleted);
    }
}

TEST_F(ProgressDifficulty, NewLevelsFollowStreaksAndTheSuccessRate) {
    History().SetTutorialDifficulty(Tutorial::NormalXp);
    // Read a row's difficulty as the outcome of the rows above it; its own win or loss shows from
    // the next row on.
    const std::vector<std::pair<bool, Difficulties>> battles{
        {true, Normal},    {true, Normal},  {true, Normal},
        {true, VeryHard},                                   // two wins in a row, and a step for winning nearly all
        {false, Extreme},                                   // a third win
        {false, VeryHard},                                  // one loss only ends the bonus
        {false, Hard},                                      // two losses
        {false, Hard},     {false, Normal}, {false, Easy},  // under half won
    };
    int32_t level = 0;
    for (const auto& [wins, expected] : battles) EXPECT_EQ(Play(++level, wins), expected) << "level " << level;
}

// Two wins on level 0 lead to VeryHard, the first loss leaves it there and the second brings it
// down to Hard. The restart between the wins and the losses proves that the streak is read back
// from the save.
TEST_F(ProgressDifficulty, AReplayFollowsItsOwnStreakAcrossARestart) {
    // Marks the first-level phase as done, so the replay rules apply from the first battle.
    History().CurrentProgressData().onBoardingCompleted = true;
    EXPECT_EQ(Play(0, true), Normal);
    EXPECT_EQ(Play(0, true), Hard);
    Wait(1);
    Restart();
    EXPECT_EQ(History().CurrentProgressData().levelsWon, 2);
    EXPECT_EQ(Play(0, false), VeryHard);
    EXPECT_EQ(Play(0, false), VeryHard);
    EXPECT_EQ(Play(0, false), Hard);

    // Level 13 has no streak yet and begins at Normal, untouched by the three losses just
    // registered on level 0.
    EXPECT_EQ(Play(13, false), Normal);
    EXPECT_EQ(Play(13, false), Easiest);
}

TEST_F(ProgressDifficulty, TheMapMovesOnAfterAWinAndTheLastLevelIsFollowedByNoBoss) {
    // Play is run for its effect on moveMethod; the difficulty it returns is dropped.
    const auto moveAfter = [](int32_t levelIndex, bool wins) {
        Play(levelIndex, wins);
        return RunTimeDataManager::RTDInstance().moveMethod;
    };
    EXPECT_EQ(moveAfter(1, false), AutoMoveMethod::Stay);
    EXPECT_EQ(moveAfter(7, true), AutoMoveMethod::NextBoss);
    EXPECT_EQ(moveAfter(LevelProgressManager::Instance()->LastLevelIndex(), true), AutoMoveMethod::NextUncompleted);
}

using Steering = BattlefieldTest;

TEST_F(Steering, CurvesAreFittedToTheBattleAndNeverRise) {
    const auto fit = [](std::vector<int32_t> source, int32_t count) {
        return GraphAdapter::Instance()->AdaptGraphToSoldierCount(*Curve(std::move(source)), count)->datas;
    };
    // The factor is 16 / 10 = 1.6: 8 becomes 12.8 and 4 becomes 6.4, expected as 12 and 6.
    EXPECT_THAT(fit({10, 8, 4, 0}, 16), testing::ElementsAre(16, 12, 6, 0));
    // The factor is 0.7: 5.6 and 2.8 are expected as 6 and 3, so fractions go up here, whereas
    // stretching drops them.
    EXPECT_THAT(fit({10, 8, 4, 0}, 7), testing::ElementsAre(7, 6, 3, 0));
    // The count equals the first value, so nothing is scaled; 9 is held down to the 5 before it.
    EXPECT_THAT(fit({5, 9}, 5), testing::ElementsAre(5, 5));
}

TEST_F(Steering, TheSideThatIsBehindThePlanHitsHarder) {
    StartBattle("", 8);
    Wait(0.5);
    const auto evaluator = Scenes::Find<DynamicDifficulty::DifficultyEvaluator>();
    // 99 enemies are left and 8 allies alive; the curves run out after this step.
    evaluator->UpdateGraphs(Curve({50}), Curve({16}));
    Wait(1);
    // 99 enemies against a planned 50 would be 1.98, yet 1.75 is expected; 8 allies against a
    // planned 16 give the 0.5 below.
    EXPECT_EQ(Registry().DifficultyManagerAllyDamageMultiplier, 1.75f);
    EXPECT_EQ(Registry().DifficultyManagerEnemyDamageMultiplier, 0.5f);
    evaluator->EvaluateCurrentDifficultyMultipliers(1, 1, 99);
    EXPECT_EQ(evaluator->dynamicEnemyDifficultyMultiplier, 1.75f);
}

TEST_F(Steering, AnIdlePlayerGetsAHarderPlan) {
    StartBattle("- {name: EffortGauge, Text: {}, EffortText: {}}");
    Send(TroopTypes::Rifleman)->EnteredBattleField();
    // The comma operator runs the wait first, then the curve is copied, so a later change of the
    // graph can't alter the values to compare with.
    const std::vector<int32_t> before = (Wait(20), GraphAdapter::Instance()->EnemyGraph()->datas);
    // The idle time is measured from this kill: after 9 seconds the plan is still RelaxWin, after
    // 10.5 it has changed.
    EffortManager::Instance()->SoldierKilled();
    Wait(9);
    EXPECT_EQ(GraphChooser::Instance()->GetCurrentGraph(), GraphName::RelaxWin);
    Wait(1.5);
    EXPECT_EQ(GraphChooser::Instance()->GetCurrentGraph(), GraphName::CloseToLastStand);
    EXPECT_EQ(EffortManager::Instance()->CurrentEffort(), 100);
    EXPECT_EQ(On<Text>("EffortGauge")->text, "100");
    // Vectors compare by their first differing element, so this asks for a higher value there, not
    // at every point.
    EXPECT_GT(GraphAdapter::Instance()->EnemyGraph()->datas, before);
}
