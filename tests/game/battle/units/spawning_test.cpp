/*
 * Covers the ways in which enemies and shells enter a battle: timed waves, veterans, sniper posts,
 * ambushes, event waves, mortar fire and an escort's stops. Most tests set up one spawner in scene
 * text, let its timer run and count who is on the field. Several then kill soldiers and watch
 * whether the spawner refills, resumes or leaves the goals alone. Static counters are read before
 * and after, so the checks rest on differences or on the state at the start of a battle.
 */
#include "battlefield_test.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/player/ammunition/bombs.h"
#include "game/battle/units/routes/route_spawn_area_changer.h"
#include "game/battle/units/spawning/area_spawner.h"
#include "game/battle/units/spawning/event_assault_spawner.h"
#include "game/battle/units/spawning/sniper_manager.h"
#include "game/progression/levels/level_progress_manager.h"

using Enemy::Nav_AI::NavTroopController;
using Player::AmmunitionSystem::Ammunitions::MortarShell;
using Spawning = BattlefieldTest;

TEST_F(Spawning, ALevelLastsAsLongAsItsWaitsOrItsLatestBoat) {
    AddContent("ScriptObjects/Landing", R"(
is: AssaultWaveDatabase
AssaultWaves:
  - {type: Tank, coolDownWave: 10, waterCarrierArrivalDelay: 99}
  - {type: WaterCarrier, coolDownWave: 20, waterCarrierArrivalDelay: 45}
  - {type: RifleMan}
)");
    // Works on a copy of the waves; the database is measured further down and must not have
    // changed.
    AssaultWavesInGame waves(AssaultWaveDatabase::OfScene("Landing")->CopyAssaultWaves());
    waves.AssaultWaves[0].IsSpawned = true;
    waves.CancelCoolDown();
    // The spawned wave keeps its 10, the pending 20 is cut to 3, and 0 is not raised to 3. The
    // extra parentheses keep the macro from splitting the array at its commas.
    EXPECT_THAT((std::array{waves.AssaultWaves[0].coolDownWave, waves.AssaultWaves[1].coolDownWave,
                            waves.AssaultWaves[2].coolDownWave}),
                testing::ElementsAre(10, 3, 0));
    // 10 + 20 from the untouched database; the shortened copy would give 13.
    EXPECT_EQ(AssaultWaveDatabase::OfScene("Landing")->LevelSpawnDuration(), 30);
    // The boat's arrival at 45 outlasts the 30 of waiting. The tank's 99 is ignored, as it is no
    // water carrier.
    EXPECT_EQ(AssaultWaveDatabase::LevelSpawnDuration("Landing"), 45);
}

TEST_F(Spawning, VeteransComeOnlyInLaterStages) {
    StartBattle("");
    const auto veteransAt = [](int32_t levelIndex) {
        auto& progress = *Game::Levels::LevelProgressManager::Instance();
        progress.CurrentLevelID = progress.IndexToID(levelIndex);
        // Counts how many of 20 spawned riflemen have a name beginning with Rifleman2: none at
        // index 11, over half at index 26.
        int32_t veterans = 0;
        for (int32_t sent = 0; sent < 20; ++sent)
            veterans += Send(TroopTypes::Rifleman)->Node()->Name().starts_with("Rifleman2");
        return veterans;
    };
    EXPECT_EQ(veteransAt(11), 0);
    EXPECT_GT(veteransAt(26), 10);
}

TEST_F(Spawning, ASniperFreesOnlyThePostOfHisPresentLife) {
    StartBattle(
        "- {use: battle/SniperPosts, with: {posts: [[-9, 0, 50], [9, 0, 50]], snipers: [99, 99], after: 0, every: [1, "
        "1]}}");
    for (int32_t round = 0; round < 6; ++round) {
        // Leaves time for the bodies to be put away and for the posts to be manned again from the
        // pool.
        Wait(8);
        const auto snipers = Scenes::FindAll<NavTroopController>();
        // A multiset keeps duplicates, so two snipers at one post show up as an extra entry and
        // fail the check.
        std::multiset<float> posts;
        for (const Soldier sniper : snipers) {
            if (!sniper->IsDead()) posts.insert(sniper->Node()->Position().x);
        }
        ASSERT_THAT(posts, testing::ElementsAre(-9, 9));
        for (const Soldier sniper : snipers) {
            // Even rounds kill everybody, odd rounds just one. Pooled snipers thus change posts,
            // and one who freed the post of an earlier life would let a second man in there.
            if (round % 2 == 0 || sniper == snipers.front()) Kill(sniper->Node());
        }
    }
}

TEST_F(Spawning, AnAmbushUsesNearPointsAndCountsTowardsNoGoal) {
    StartBattle("- {use: battle/Ambush, with: {points: [[5, 30], [5, 65]], range: 40, every: [1, 1]}}");
    Wait(6);
    const auto ambushers = Scenes::FindAll<NavTroopController>();
    EXPECT_GE(ambushers.size(), 5);
    for (const Soldier soldier : ambushers) {
        // The point at z 65 lies beyond the range of 40, so everyone must have come from the one
        // at z 30.
        EXPECT_LT(soldier->Node()->Position().z, 40);
        Kill(soldier->Node());
    }
    // The goal still stands at 99 after all these kills.
    EXPECT_EQ(GoalSystem::GoalManager::Instance()->GetGoalValue(GoalSystem::GoalNames::SoldierKilled), 99);
}

TEST_F(Spawning, EventWavesWaitWhileTheFieldIsCrowded) {
    StartBattle(std::string(Lines) + "- {use: battle/EventAssault}");
    Wait(3);
    EXPECT_THAT(Scenes::FindAll<NavTroopController>().size(), testing::AllOf(testing::Ge(4), testing::Le(8)));
    ASSERT_TRUE(WaitUntil([] { return Registry().TotalEnemyCount() >= 30; }, 80));
    // Copied by value, since the counter itself moves on.
    const int32_t next = *EventAssaultSpawner::WaveCounter;
    // Over 13 seconds the counter must not move while 30 or more are alive; once they are killed,
    // the same time is enough for the next wave.
    Wait(13);
    EXPECT_EQ(*EventAssaultSpawner::WaveCounter, next);
    for (const Soldier soldier : Scenes::FindAll<NavTroopController>()) Kill(soldier->Node());
    EXPECT_TRUE(WaitUntil([&] { return *EventAssaultSpawner::WaveCounter == next + 1; }, 13));
}

TEST_F(Spawning, OnlyTheKillerShellKillsAndNoneGatherDuringAPause) {
    StartBattle("- {use: battle/Mortar, with: {every: 1}}");
    const Soldier soldier = Send(TroopTypes::Rifleman);
    soldier->EnteredBattleField();
    // At one shell a second, 20 would be due after this wait if the timer ran on during the pause;
    // at most 4 may be there 3 seconds after it.
    Time::SetScale(0);
    Wait(20);
    Time::SetScale(1);
    Wait(3);
    EXPECT_LE(Scenes::FindAll<MortarShell>().size(), 4);
    Wait(12);
    EXPECT_THAT(Scenes::FindAll<MortarShell>(), testing::Not(testing::IsEmpty()));
    // He has stood under ordinary fire for some 15 seconds of game time, so the later death is
    // owed to the killer shell.
    EXPECT_FALSE(soldier->IsDead());

    AreaSpawner::Instance()->CallKillerMortar();
    EXPECT_TRUE(WaitUntil([&] { return soldier->IsDead(); }, 8));
    EXPECT_EQ(*AreaSpawner::MortarKillCount, 1);
}

TEST_F(Spawning, AnEscortsStopCountsOnlyTheSoldiersWhoCame) {
    StartBattle(std::string(Lines) +
                "- {name: Stop, RouteSpawnAreaChanger: {numberOfEnemiesToSpawn: 2, spawnPoints: [Spawn/Point1]}}");
    auto& director = *Managers::LevelManager::Instance();
    On<RouteSpawnAreaChanger>("Stop")->OnRouteTrigger({});
    // Read after the trigger, which has put the stop's own spawn points in place.
    const Ref<SceneNode> point = director.EnemySoldierSpawnPoints().at(0);
    // No template serves this kind, so the pool gives nobody.
    for (int32_t tried = 0; tried < 2; ++tried) {
        EXPECT_FALSE(Managers::SpawnManager::Instance()->SpawnEnemy(point, TroopTypes::Boss));
    }
    // Takes the logged error, which is expected here.
    EXPECT_TRUE(TakeError("Not Implemented level troop type"));
    Step(2);
    // Two attempts were made and two soldiers are wanted, so a count of attempts would have paused
    // the waves already.
    EXPECT_FALSE(director.IsAssultWavePaused());

    Send(TroopTypes::Rifleman);
    Send(TroopTypes::Rifleman);
    Step(2);
    EXPECT_TRUE(director.IsAssultWavePaused());
}
