/*
 * Takes boats, trucks, tanks, planes and allied guns through arrival, attack, destruction and
 * reuse on a field without waves. LoadField builds the scene, the spawn manager or the pool
 * supplies the units, and the results are read from the registry, the goals and the player's lost
 * health. Soldiers carried by a vehicle are pooled apart from it, so many tests ask whom a dying
 * vehicle takes along and who no longer belongs to it. Others get the same vehicle from the pool
 * again and check that nothing of its former life remains.
 */
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/units/aircraft/flight_route.h"
#include "game/battle/units/aircraft/plane_carrier_controller.h"
#include "game/battle/units/allies/guns/ally_anti_air_controller.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/battle/units/spawning/spawn_manager.h"
#include "game/battle/units/vehicles/attack_truck_controller.h"
#include "game/battle/units/vehicles/tank_controller.h"
#include "game/battle/units/vehicles/truck_route_controller.h"
#include "game/battle/units/vehicles/water_carrier_controller.h"
#include "game/core/pools/object_pooler.h"
#include "game/progression/statistics/statistics_manager.h"
#include "support/game_test.h"

namespace {

using Enemy::Nav_AI::NavTroopController;
using GoalSystem::GoalNames;
using enum Enemy::Nav_AI::TroopTypes;

/// A level field with a line for soldiers to go to, no waves, and a battle that does not end.
class VehiclesTest : public GameTest {
protected:
    // The content is added before the scene is loaded, under the scene's name Field. The nodes are
    // pasted in as further list entries, so each must begin with a dash in the first column. The
    // large health and long time keep the battle from ending under the tests.
    void LoadField(std::string_view nodes, int32_t allies = 0) {
        framesPerSecond = 30;
        AddContent("ScriptObjects/Field", "{is: AssaultWaveDatabase, AssaultWaves: []}");
        AddContent("ScriptObjects/SceneSettings/Field",
                   fmt::format("{{extends: DefaultSceneSettings, allyCount: {}}}", allies));
        AddContent("ScriptObjects/Pools/PoolProfiles/Field",
                   "poolPacks: [Player, Hud, Infantry, Boats, Trucks, Tanks, Chase, Aircraft, Transports]");
        // Doubled braces become single ones; the one plain pair takes the nodes.
        LoadScene(fmt::format(R"(
- {{use: battle/Rig, with: {{goal: Survive, time: 900, health: 100000}}}}
- {{name: Ground, position: [0, -1, 50], BoxCollider: {{size: [300, 2, 300]}}}}
- {{use: battle/Entrance, with: {{z: 70}}}}
- {{use: battle/Line, with: {{kind: [Backline, Frontline, SuperFrontLine], z: 35, cover: ~}}}}
- {{use: battle/AllyLine}}
{})",
                              nodes),
                  "Field");
        Step(2);
    }

    static Managers::SpawnManager& Spawner() { return *Managers::SpawnManager::Instance(); }
    static ShootingTrackerSingleton& Registry() { return *ShootingTrackerSingleton::Instance(); }
    static Ref<SceneNode> Node(std::string_view name) { return Scenes::FindNode(name); }
    // Goes straight to the pool by its name, past the spawn manager, for tests that need a certain
    // pooled object again.
    static Ref<SceneNode> Spawn(std::string_view pool, Vec3 position, float yaw = 0) {
        return Utilities::ObjectPooler::Instance()->Spawn(pool, position, Rotation::Euler(0, yaw, 0));
    }
    static void Kill(Ref<SceneNode> unit) { unit->Get<Damageable>()->InstaDeath(DamageSource::Player); }
    static auto SoldiersOn(Ref<Component> vehicle) { return vehicle->Node()->GetAllInChildren<NavTroopController>(); }
    // Goals count down, here from zero: two kills leave -2, which reads as 2.
    static int32_t Counted(GoalNames goal) { return -ToInt(GoalSystem::GoalManager::Instance()->GetGoalValue(goal)); }
    static int32_t PlayerWounds() {
        const auto player = Player::PlayerManagerSingleton::Instance();
        return player->playerMaxHp - player->PlayerCurHp;
    }
};

constexpr std::string_view Shore = "- {use: vehicles/Landing, position: [0, 0, 60]}";
constexpr std::string_view Sky = R"(
- {use: aircraft/AirWar, with: {fighterDamage: 10, bomberDamage: 70}}
- {use: aircraft/Circuit}
)";

TEST_F(VehiclesTest, ASunkBoatDrownsItsPassengersAndLandsInItsNextLife) {
    LoadField(Shore);
    const auto boat = Spawner().SpawnBoat("Boat", Node("Landing"), 5, {Rifleman, Rifleman});
    // The landing is at z 60, so a boat given 5 starts 50 units out.
    EXPECT_NEAR(boat->Node()->Position().z, 110, 0.1f);
    Wait(1);
    Kill(boat->Node());
    // The passengers count as killed at once, not when the boat has gone down.
    EXPECT_EQ(Counted(GoalNames::SoldierKilled), 2);
    Wait(9);
    EXPECT_LT(boat->Node()->Position().y, -4);
    EXPECT_FALSE(boat->Get<MeshRenderer>()->IsEnabled());
    // Lets the sunken boat return to the pool, so that the next call can hand it out again.
    Wait(2);

    ASSERT_EQ(Spawner().SpawnBoat("Boat", Node("Landing"), 2, {Rifleman, Rifleman, Rifleman}), boat);
    EXPECT_TRUE(boat->Get<MeshRenderer>()->IsEnabled());
    // All three must be alive, and the one picked at random must have gone well inland from the
    // landing at z 60.
    ASSERT_TRUE(
        WaitUntil([] { return Registry().TotalEnemyCount() == 3 && Registry().RandomEnemy()->Position().z < 48; }));
    Kill(boat->Node());
    EXPECT_FALSE(boat->Get<Damageable>()->IsDead()) << "a landed boat is immune";
}

TEST_F(VehiclesTest, APassengerWhoWasPooledIsNoLongerTheBoats) {
    LoadField(Shore);
    const auto boat = Spawner().SpawnBoat("Boat", Node("Landing"), 30, {Rifleman});
    const auto passenger = SoldiersOn(boat).at(0);
    Kill(passenger->Node());
    // His node has to be back in the pool before it can be given out again.
    ASSERT_TRUE(WaitUntil([&] { return !passenger->Node()->IsActive(); }));

    // The parent of a pooled soldier bears the pool's name, so this draws from his own pool and
    // must return the same node, now as a soldier with no tie to the boat.
    ASSERT_EQ(Spawn(passenger->Node()->Parent()->Name(), {0, 0, 50}), passenger->Node());
    Kill(boat->Node());
    EXPECT_FALSE(passenger->IsDead());
}

TEST_F(VehiclesTest, ATruckLetsTheLivingOffInTurnAndDrivesHome) {
    LoadField("- {use: vehicles/TruckRun, with: {in: [[-30, 55], [0, 55]], out: [[0, 55], [30, 55]]}}");
    const auto truck = Spawner().SpawnCarrierTruck("Truck", Node("In")->Child(0), {Rifleman, Rifleman, Rifleman});
    const auto soldiers = SoldiersOn(truck);
    Wait(0.5);
    Kill(soldiers.at(1)->Node());

    ASSERT_TRUE(WaitUntil([&] { return soldiers[0]->OnNavmesh; }));
    // Checked in the moment the first has stepped off, which shows that they leave one after
    // another.
    EXPECT_FALSE(soldiers[2]->OnNavmesh);
    EXPECT_TRUE(WaitUntil([&] { return soldiers[2]->OnNavmesh; }));
    // The dead man in the middle must neither be set down nor hold up the one behind him.
    EXPECT_FALSE(soldiers[1]->OnNavmesh);
    EXPECT_TRUE(WaitUntil([&] { return !truck->Node()->IsActive(); }));
    EXPECT_GT(truck->Node()->Position().x, 25);
}

TEST_F(VehiclesTest, OneKilledOnATruckBedFallsOffAndSinksAsOnTheGround) {
    LoadField("- {use: vehicles/TruckRun, with: {in: [[-30, 55], [0, 55]], out: [[0, 55], [30, 55]]}}");
    const auto truck = Spawner().SpawnCarrierTruck("Truck", Node("In")->Child(0), {Rifleman, Rifleman});
    const Ref<SceneNode> body = SoldiersOn(truck).at(0)->Node();
    Wait(0.5);
    // Makes sure that he is really up on the bed, or the fall would prove nothing.
    ASSERT_GT(body->Position().y, 1);
    Kill(body);
    Wait(1);
    EXPECT_NEAR(body->Position().y, 0, 0.01f);
    // The body stays where it fell while the truck drives on.
    EXPECT_GT(Distance(body->Position(), truck->Node()->Position()), 5);
    Wait(4.5);
    // 5.5 seconds after his death he is sunk but still active, the same course as for one killed
    // on foot.
    EXPECT_TRUE(body->IsActive());
    EXPECT_LT(body->Position().y, -1);
}

TEST_F(VehiclesTest, ATankShellsTheAlliesThenThePlayerAndDrivesAgainInItsNextLife) {
    LoadField("- {use: vehicles/TankRun, with: {points: [[0, 80], [0, 60]]}}", 2);
    const auto tank = Spawner().SpawnTank("Tank", Node("At0"));
    // Without this wait the next one could succeed at once, before any ally has been registered.
    ASSERT_TRUE(WaitUntil([] { return Count(Registry().AllAllies()) == 2; }));
    ASSERT_TRUE(WaitUntil([] { return Registry().AllAllies().empty(); }, 60));
    // The player must be unhurt up to the moment the last ally falls.
    EXPECT_EQ(PlayerWounds(), 0);
    EXPECT_TRUE(WaitUntil([] { return PlayerWounds() > 0; }));

    Kill(tank->Node());
    EXPECT_EQ(Counted(GoalNames::TankKilled), 1);
    ASSERT_EQ(Spawner().SpawnTank("Tank", Node("At0")), tank);
    Wait(2);
    // It starts at z 80 again, so below 75 shows that the second life drives and has not kept a
    // halted state.
    EXPECT_LT(tank->Node()->Position().z, 75);
}

TEST_F(VehiclesTest, TheFirstTankTakesTheFlankAndTheNextKeepsToTheRoad) {
    LoadField("- {use: vehicles/TankRun, with: {points: [[0, 90], [0, 60]], flank: [12, 62], fork: 10}}");
    const auto first = Spawner().SpawnTank("Tank", Node("At0"));
    Wait(3);
    const auto second = Spawner().SpawnTank("Tank", Node("At0"));
    // The first tank is still in use, so the pool has to supply another.
    ASSERT_NE(first, second);
    Wait(40);
    EXPECT_LT(Distance(first->Node()->Position(), Node("Flank")->Position()), 1);
    EXPECT_LT(Distance(second->Node()->Position(), Node("End")->Position()), 1);
}

TEST_F(VehiclesTest, AnAttackTruckLeavesTheRoadOnlyWhenItsOwnRiflemenAreDead) {
    LoadField("- {use: vehicles/Chase, with: {road: [[0, 0], [0, 1000]], trucks: 0}}");
    Wait(5);
    const auto truck = Spawner().SpawnAttackTruck("AttackTruck", Node("At0"));
    const auto riflemen = SoldiersOn(truck);
    Kill(riflemen.at(0)->Node());
    ASSERT_TRUE(WaitUntil([&] { return !riflemen[0]->Node()->IsActive(); }));
    // The dead rifleman's pool is asked for a soldier, who is killed away from the truck. The crew
    // must be down by one, not by two.
    Kill(Spawn(riflemen[0]->Node()->Parent()->Name(), {0, 0, 50}));
    EXPECT_EQ(truck->SoldierCount(), Count(riflemen) - 1);

    const auto gap = [&] { return Distance(truck->Node()->Position(), Node("Ride")->Position()); };
    Wait(12);
    // While riflemen are alive the truck keeps 9 to 25 units from the ride.
    EXPECT_NEAR(gap(), 17, 8);
    EXPECT_GT(PlayerWounds(), 0);
    // Asked for again, because the first rifleman is no longer among those aboard.
    for (const auto& rifleman : SoldiersOn(truck)) Kill(rifleman->Node());
    Wait(12);
    EXPECT_GT(gap(), 80);
    // The road runs along x 0, so this shows that the truck has turned off it and not just fallen
    // back.
    EXPECT_GT(truck->Node()->Position().x, 6);
}

TEST_F(VehiclesTest, AFighterStrafesThenBurnsAndDivesAndCountsOnce) {
    LoadField(Sky);
    Spawner().SpawnPlane("Fighter", {{Node("Start"), On<FlightRoute>("Circuit")}}, 1);
    const Ref<SceneNode> fighter = Registry().EnemySpecialTransforms().at(0);
    ASSERT_TRUE(WaitUntil([] { return PlayerWounds() > 0; }));
    Wait(3);
    // Two hits of 10 make up the salvo; the wait shows that no third follows.
    EXPECT_EQ(PlayerWounds(), 20);

    Kill(fighter);
    // It leaves the registry at the moment of the kill, although it still burns and dives for some
    // seconds.
    EXPECT_TRUE(Registry().EnemySpecialTransforms().empty());
    EXPECT_TRUE(fighter->FindDescendant("Smoke")->Get<ParticleSystem>()->IsPlaying());
    ASSERT_TRUE(WaitUntil([&] { return !fighter->IsActive(); }, 8));
    EXPECT_LT(fighter->Position().y, 8);
    EXPECT_EQ(Counted(GoalNames::PlaneKilled), 1);
    EXPECT_EQ(Managers::StatisticsManager::Instance()->GetInteger("CurrentPlayerKillsFighterPlaneCount"), 1);
}

TEST_F(VehiclesTest, APlaneThatCrashesUnshotLeavesTheRegistryAndStartsItsNextLifeAfresh) {
    LoadField(Sky);
    const Managers::AirRouteSpawn route{Node("Start"), On<FlightRoute>("Circuit")};
    Spawner().SpawnPlane("Fighter", {route}, 1);
    const Ref<SceneNode> fighter = Registry().EnemySpecialTransforms().at(0);
    ASSERT_TRUE(WaitUntil([] { return PlayerWounds() > 0; }));
    // Puts the plane below the ground, which makes it crash without a shot from anybody.
    fighter->SetPosition({0, -50, 400});
    Step(2);
    EXPECT_TRUE(Registry().EnemySpecialTransforms().empty());
    EXPECT_EQ(Counted(GoalNames::PlaneKilled), 1);

    Spawner().SpawnPlane("Fighter", {route}, 1);
    // Spawning returned no handle, so the old node being active again shows that the pool reused
    // it.
    ASSERT_TRUE(fighter->IsActive());
    Wait(2);
    // The first life was cut off after one hit of 10. The second half of that salvo must not be
    // fired by the new life.
    EXPECT_EQ(PlayerWounds(), 10) << "the old salvo goes on";
    // Places it where it can fire; the hit has to come within three frames, with no cooldown
    // carried over.
    fighter->SetPosition({0, 60, 100});
    Step(3);
    EXPECT_EQ(PlayerWounds(), 20) << "it is still cooling down";
}

TEST_F(VehiclesTest, ABomberHurtsWithOneBombAndBattersTheGunThatShootsAtIt) {
    LoadField(fmt::format("{}- {{use: vehicles/AlliedFlak, position: [0, 0, 25]}}", Sky));
    const auto gun = Scenes::Find<AllyAntiAirController>();
    Spawner().SpawnPlane("Bomber", {{Node("Start"), On<FlightRoute>("Circuit")}}, 1);
    const auto bomber = Registry().EnemySpecialTransforms().at(0)->Get<Damageable>();
    ASSERT_TRUE(WaitUntil([] { return PlayerWounds() > 0; }));
    Wait(3);
    // 70 is exactly one bomb, and the gun has lost the same amount.
    EXPECT_EQ(PlayerWounds(), 70);
    EXPECT_EQ(gun->MaxHP() - gun->CurrentHP(), 70);
    EXPECT_LT(bomber->CurrentHP(), bomber->MaxHP());

    // The field was loaded with no allies, so the one counted is the gun.
    EXPECT_EQ(Managers::LevelManager::Instance()->AllyCountLive(), 1);
    gun->InstaDeath(DamageSource::None);
    EXPECT_EQ(Managers::LevelManager::Instance()->AllyCountLive(), 0);
    EXPECT_TRUE(Node("AlliedFlak")->FindChild("Wreck")->IsActive());
}

TEST_F(VehiclesTest, AFallingTransportTakesThoseStillAboardWithIt) {
    LoadField(R"(
- {use: aircraft/DropField, with: {fields: [[-20, 48], [0, 44], [20, 48]]}}
- {use: aircraft/DropRun, position: [0, 0, 60], rotation: [0, 90, 0], with: {times: []}}
)");
    const auto plane = Spawner().SpawnPlaneCarrier("Transport", Node("DropRun")->FindChild("Start"));
    // Stops the drop halfway, with two already out.
    ASSERT_TRUE(WaitUntil([] { return Count(Scenes::FindAll<NavTroopController>()) == 2; }));
    Kill(plane->Node());
    ASSERT_TRUE(WaitUntil([&] { return !plane->Node()->IsActive(); }, 6));
    EXPECT_LT(plane->Node()->Position().y, 3);
    // Three were still aboard and die with the plane; the two who jumped remain.
    EXPECT_EQ(Counted(GoalNames::SoldierKilled), 3);
    EXPECT_EQ(Count(Scenes::FindAll<NavTroopController>()), 2);
}

TEST_F(VehiclesTest, AnAlliedGunKillsOneSoldierAfterAnotherUntilTheLastStand) {
    LoadField(R"(
- {use: vehicles/AlliedGun, position: [10, 0, 20]}
- {name: Woods, position: [0, 0, 60]}
)",
              1);
    for (int32_t i = 0; i < 2; ++i) Spawner().SpawnEnemy(Node("Woods"), Rifleman)->EnteredBattleField();
    int32_t byGun = 0;
    for (const auto& enemy : Registry().EnemyVanillaTransforms()) {
        // The callback writes to a local by reference, which stays valid because the test waits
        // for both kills before it ends.
        enemy->Get<EnemyHpController>()->EnemyDiedWithSource.Subscribe(
            WholeRun(), [&](DamageSource source) { byGun += source == DamageSource::AllyBrowning; });
    }
    // Ordinary allied fire is scaled to nothing, so both kills must come from the gun itself.
    Registry().DifficultyManagerAllyDamageMultiplier = 0;
    EXPECT_TRUE(WaitUntil([&] { return byGun == 2; }, 40));

    Registry().RandomAlly()->Get<Damageable>()->InstaDeath(DamageSource::None);
    Wait(4);
    // With the field's single ally dead, the gun's barrel has to be gone within these 4 seconds.
    EXPECT_FALSE(Node("AlliedGun")->FindDescendant("Barrel")->IsActive());
}

}  // namespace
