/*
 * Runs battles from short wave lists and checks how the director spawns waves, counts goals, warns
 * about fallen allies and ends the combat. A test builds its battle on the rig, then lets the
 * clock run or calls the director and the goal manager directly, and reads the result from units,
 * texts, statistics or the outcome. Waits within a battle add up, so changing one shifts the
 * checks after it.
 */
#include "engine/navigation/navigation.h"
#include "game/battle/flow/goals/pass_limit_manager.h"
#include "game/battle/flow/hud/info_box_item.h"
#include "game/battle/units/difficulty/static_difficulty_manager.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/regions/parachute_mover.h"
#include "game/battle/units/spawning/spawn_manager.h"
#include "rig_test.h"

namespace {

using GoalSystem::GoalNames;
using Managers::LevelManager;
using LevelManagerTest = RigTest;

constexpr std::string_view Battlefield = R"(
- {use: battle/SpawnPoints, with: {x: 0, z: 90, side: RightClose}}
- {use: battle/Line, with: {kind: [Backline, Frontline, SuperFrontLine], z: 40}})";

TEST_F(LevelManagerTest, WavesCoolOneAtATimeAndThoseThatNobodyServesOnlyDelay) {
    StartBattle("goal: Survive, time: 99", R"(
        {type: RifleMan, soilderCount: 2}, {type: Grenadier, soilderCount: 1}, {type: Tank, template: Nothing},
        {type: Sniper, soilderCount: 9, coolDownWave: 1}, {type: CoolDown},
        {type: RandomTroop, soilderCount: 4, coolDownWave: 2})",
                Battlefield);
    const auto spawned = [] { return Scenes::FindAll<Enemy::Nav_AI::NavTroopController>().size(); };
    // Two riflemen and a grenadier are there at once; the tank wave, whose template is Nothing,
    // adds none.
    EXPECT_EQ(spawned(), 3u);
    EXPECT_EQ(Navigation::PathfindingIterationsPerFrame(), 5000);
    Director().PauseAssultWave();
    // Time that passes while the waves are paused must not bring the box, which shows only 1.3
    // seconds after they go on.
    Wait(2);
    Director().ContinueAssultWave();
    EXPECT_FALSE(Scenes::Find<InfoBoxItem>());
    Wait(1.3);
    EXPECT_TRUE(Scenes::Find<InfoBoxItem>());
    Wait(1.4);
    // Counted from the end of the pause, there are 3 soldiers at 2.7 seconds, 5 at 3.8 and 7 at
    // 6.8. The four random troops alone make up the rise, so the nine snipers only cost time.
    EXPECT_EQ(spawned(), 3u);
    Wait(1.1);
    EXPECT_EQ(spawned(), 5u);
    Wait(3);
    EXPECT_EQ(spawned(), 7u);
}

TEST_F(LevelManagerTest, APlaneWaveThatTheGoalCountsWaitsForRoomInTheSky) {
    constexpr std::string_view FullSky = R"(
- name: Sky
  PlaneManager: {planeSpawnDifficulties: [{difficultyLevel: Normal, MaxEnemyPlanesAtSameTime: 0}]})";
    for (const auto& [goal, isDropped] : {std::pair("KillEnemies", false), std::pair("Boss", true)}) {
        StartBattle(fmt::format("goal: {}", goal), FarOffWave, FullSky);
        // The limit of 0 planes is listed for Normal, so the battle has to be on that difficulty
        // for the sky to be full.
        StaticDifficultyManager::Instance()->SetDifficulty(Difficulties::Normal);
        AssaultWave wave{.type = AssaultWave::EnemyType::FighterPlane, .soilderCount = 2};
        Director().ExecuteAssaultWave(wave);
        // Under KillEnemies the wave must stay unspawned and be tried again later; under Boss it
        // is marked as spawned although there was no room.
        EXPECT_EQ(wave.IsSpawned, isDropped) << goal;
    }
}

TEST_F(LevelManagerTest, AKillLevelIsWonWhenEveryCountedKindIsDead) {
    StartBattle("", R"({type: RifleMan, soilderCount: 6, coolDownWave: 999}, {type: Tank}, {type: PlaneCarrier},
        {type: FighterPlane, soilderCount: 2}, {type: Rocketeer, soilderCount: 4}, {type: AttackTruck})");
    // The number shown is the sum of what the three changes below take away: 11 soldiers, 2 planes
    // and 1 tank.
    EXPECT_TRUE(Shows("14"));
    Goals().ChangeValueGoal(GoalNames::SoldierKilled, -11);
    Goals().ChangeValueGoal(GoalNames::PlaneKilled, -2);
    EXPECT_FALSE(Director().IsCombatEnded());
    Goals().ChangeValueGoal(GoalNames::TankKilled, -1);
    Wait(3.1);
    EXPECT_EQ(Outcome(), Status::StateClear);
}

TEST_F(LevelManagerTest, SurvivalIsWonWhenOneShowsAndAPassLimitByTheClockOrLostOnItsLastPass) {
    StartBattle("goal: Survive, time: 4");
    Wait(2.8);
    EXPECT_FALSE(Director().IsCombatEnded());
    // The battle is won with 1 left on the clock, not 0: of its 4 seconds, 2.8 leave it running
    // and 3.3 have ended it.
    Wait(0.5);
    EXPECT_TRUE(Director().IsCombatEnded());
    EXPECT_EQ(Goals().TimeLeft(), 1);

    for (const auto& [passes, outcome] : {std::pair(2, Status::StateClear), std::pair(4, Status::EnemyInvaded)}) {
        StartBattle("goal: PassLimit, time: 1, passLimit: 3");
        // Two passes stay under the limit of 3, so the clock wins the battle; four reach it and
        // lose, and the pass after the deciding one must change nothing.
        for (int32_t pass = 0; pass < passes; ++pass) ExtraManagers::PassLimitManager::Instance()->PassHappened();
        Wait(4.2);
        EXPECT_EQ(Outcome(), outcome);
        EXPECT_EQ(Shows("Enemy Invaded!"), outcome == Status::EnemyInvaded);
    }
}

TEST_F(LevelManagerTest, SurvivalWithoutItsWinCheckTellsTheSceneAndRunsOnToZero) {
    // StartBattle fills in only the rig's with map, and this battle must also override its goal
    // manager, so the database and the scene are written out here.
    AddContent("ScriptObjects/Holdout", fmt::format("{{is: AssaultWaveDatabase, AssaultWaves: [{}]}}", FarOffWave));
    LoadScene(R"yaml(
- use: battle/Rig
  with: {goal: Survive, time: 4}
  override: {Director: {GoalManager: {checkWinAfterTimeOut: false, onTimeOut: "Hud:SetActive(false)"}}}
- {name: Field, position: [0, -0.5, 50], BoxCollider: {size: [100, 1, 100]}})yaml",
              "Holdout");
    const auto hud = Scenes::FindNode("Hud");
    Wait(3.3);
    EXPECT_EQ(Goals().TimeLeft(), 1);
    EXPECT_FALSE(hud->IsActive());
    // The time-out event switches the Hud off. With the Hud back on, a second call on the way down
    // to 0 would show.
    hud->SetActive(true);
    Wait(3);
    EXPECT_EQ(Goals().TimeLeft(), 0);
    EXPECT_TRUE(hud->IsActive());
    EXPECT_FALSE(Director().IsCombatEnded());
}

TEST_F(LevelManagerTest, OnlyTheFirstEndingCounts) {
    const std::pair<void (LevelManager::*)(), Status> endings[] = {
        {&LevelManager::OnAllGoalsCompleted, Status::StateClear},
        {&LevelManager::OnPlayerDied, Status::PlayerDied},
        {&LevelManager::OnAmmoFinished, Status::AmmoFinished},
        {&LevelManager::OnEnemyInvaded, Status::EnemyInvaded}};
    for (int32_t played = 1; const auto& [first, status] : endings) {
        StartBattle();
        std::invoke(first, Director());
        Wait(1);
        // A second after the first ending, all four come again, that one included, and then the
        // player leaves; none of them may change the outcome or count twice.
        for (const auto& ending : endings) std::invoke(ending.first, Director());
        Director().OnLeaveMission();
        Wait(3.5);
        EXPECT_EQ(Outcome(), status);
        // Statistics run on through the four battles, so the second expects 2 levels played and 2
        // wins and losses together.
        EXPECT_EQ(Statistic("DailyLevelsPlayed"), played);
        EXPECT_EQ(Statistic("TotalWins") + Statistic("TotalLosses"), played++);
    }
}

TEST_F(LevelManagerTest, FallingAlliesWarnAtHalfAndAtThreeAndLeaveALastStand) {
    StartBattle();
    ASSERT_EQ(Director().TotalAllyCount(), 8);
    const std::map<int32_t, std::string> warnings{
        {4, "LOSING GET HELP!"}, {3, "LOSING SOS!"}, {0, "LAST MAN STANDING"}};
    for (int32_t alive = 7; alive >= 0; --alive) {
        Director().SetAllyCountLive(alive);
        Director().CheckLastStand();
        Wait(0.5);
        // With 8 allies, 4 is the half. Each warning must show at its own count and no other,
        // which the four seconds below allow by letting it go.
        for (const auto& [count, text] : warnings) EXPECT_EQ(Shows(text), count == alive) << text << " at " << alive;
        EXPECT_EQ(Director().InLastStand(), alive == 0);
        Wait(4);
    }
}

TEST_F(LevelManagerTest, AParatrooperSentByTheDirectorJumpsOverTheAreaAndCounts) {
    StartBattle("", FarOffWave, "- {name: Zone, use: battle/DropZone, with: {x: 0, z: 40}}");
    const int32_t spawned = Managers::SpawnManager::Instance()->NumberOfSoldierSpawned;
    Director().SpawnParaTrooper("Paratrooper", Scenes::FindNode("Zone"));
    const auto troopers = Scenes::FindAll<Enemy::Nav_AI::NavTroopController>();
    ASSERT_EQ(troopers.size(), 1u);
    // No frame has passed since the spawn, so this height is where the trooper starts, not where
    // he has drifted to.
    EXPECT_GT(troopers[0]->Node()->Position().y, 30);
    EXPECT_TRUE(Enemy::Nav_AI::ParachuteMover::Of(troopers[0]->Node())->Parachute);
    EXPECT_EQ(Managers::SpawnManager::Instance()->NumberOfSoldierSpawned, spawned + 1);
}

}  // namespace
