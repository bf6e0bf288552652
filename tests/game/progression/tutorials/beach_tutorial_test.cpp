/*
 * Checks what skipping the beach's entrance cut-scene does to a boat under way and to the battle's
 * clock. The fixture loads a 24 s timeline beside a 48 s survival goal, and its wave list is
 * empty, so the boat it spawns by hand is the one measured. The tests set the controller's time
 * directly, call the skip and compare the boat's z before and after.
 */
#include "game/progression/tutorials/beach_tutorial_controller.h"

#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/units/spawning/spawn_manager.h"
#include "game/battle/units/vehicles/water_carrier_controller.h"
#include "game/progression/statistics/statistics_manager.h"
#include "support/game_test.h"

namespace {

using enum Enemy::Nav_AI::TroopTypes;

/// The beach's skip of its cut-scene, on a field with one boat on its way in.
class BeachTutorialTest : public GameTest {
protected:
    void SetUp() override {
        framesPerSecond = 30;
        AddContent("ScriptObjects/Shore", "{is: AssaultWaveDatabase, AssaultWaves: []}");
        AddContent("ScriptObjects/Pools/PoolProfiles/Shore", "poolPacks: [Player, Hud, Infantry, Boats]");
        LoadScene(R"(
- {use: battle/Rig, with: {goal: Survive, time: 48, health: 100000}}
- {name: Ground, position: [0, -1, 50], BoxCollider: {size: [300, 2, 300]}}
- {use: vehicles/Landing, position: [0, 0, 60]}
- {name: Beach, BeachTutorialController: {ttdc: Ending, pd: Intro, mainCamera: Eye}}
- {name: Ending, TutorialDeathController: {}}
- {name: Intro, Timeline: {clip: {length: 24}}})",
                  "Shore");
        boat = Managers::SpawnManager::Instance()->SpawnBoat("Boat", Scenes::FindNode("Landing"), 99, {Rifleman});
        beach = BeachTutorialController::Instance();
    }

    float BoatZ() const { return boat->Node()->Position().z; }

    Ref<WaterCarrierController> boat;
    Ref<BeachTutorialController> beach;
};

TEST_F(BeachTutorialTest, ASkipPutsTheBoatsAndTheClockWhereTheyWouldBeAfterTheCutScene) {
    Wait(2);
    const float start = BoatZ();
    Wait(1);
    // The boat comes in towards lower z, so the earlier reading less the later one is positive:
    // its travel in one second.
    const float speed = start - BoatZ();
    ASSERT_GT(speed, 0);
    // Skipped 10 s in, the boat goes on by the 14 s that the cut-scene had left.
    beach->time = 10;
    const float before = BoatZ();
    beach->SkipEntranceCinematic();
    // The margin is one second's travel, so a jump worth 13 to 15 s passes.
    EXPECT_NEAR(before - BoatZ(), 14 * speed, speed);
    // The goal's 48 s less the whole 24 s clip, whatever the 3 s waited above took off the clock.
    EXPECT_EQ(GoalSystem::GoalManager::Instance()->TimeLeft(), 24);
    EXPECT_EQ(Managers::StatisticsManager::Instance()->GetInteger("SkipCutScene"), 1);
}

TEST_F(BeachTutorialTest, ASkipAfterTheCutSceneSendsNoBoatBack) {
    Wait(1);
    // Past the clip's 24 s the time left would be -6 s, which would push the boat back out if it
    // were applied.
    beach->time = 30;
    const float before = BoatZ();
    beach->SkipEntranceCinematic();
    EXPECT_EQ(BoatZ(), before);
}

}  // namespace
