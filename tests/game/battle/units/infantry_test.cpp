/*
 * Sends soldiers onto a small battlefield, lets game time run and reads the outcome from their
 * commands, positions, registry counts and the player's wounds. The scene text given to
 * StartBattle decides which lines, zones or orders exist, and an empty text leaves soldiers with
 * no line to go to. Soldiers, grenades and fireballs come from pools, so several tests follow one
 * object through more than one life. A killed soldier keeps his node for about six seconds while
 * he falls and sinks, and waits that check for reuse or leftovers must outlast that.
 */
#include "battlefield_test.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "game/battle/flow/goals/pass_limit_manager.h"
#include "game/battle/flow/hud/indicators/floating_text.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/infantry/troop_grenade.h"
#include "game/battle/units/regions/nav_region.h"
#include "game/battle/units/regions/parachute_area.h"
#include "game/core/behaviours/disable_after_delay.h"
#include "game/core/pools/object_pooler.h"
#include "game/progression/ranks/xp_manager.h"

using namespace Enemy::Nav_AI;
using Infantry = BattlefieldTest;

namespace {

// Adds up the troop count of the areas found in the scene, so a point still held for a dead
// soldier shows as a total above zero.
int32_t PointsHeld() {
    int32_t held = 0;
    for (const Ref<NavArea>& area : Scenes::FindAll<NavArea>()) held += area->TroopCount();
    return held;
}

// The manager counts down from 50: with 42 passes left, 8 soldiers have crossed.
int32_t PassesCounted() { return 50 - ExtraManagers::PassLimitManager::Instance()->CurPassCount; }

// Takes a grenade from the pool at a fixed start and sets it up at once. Callers wait 1.2 seconds
// before they look at the damage, or kill the returned grenade first to test a shot in the air.
Ref<TroopGrenade> Throw(Vec3 target, bool atPlayer) {
    const auto grenade = Utilities::ObjectPooler::Instance()->Spawn("Grenade", {0, 2, 40})->Get<TroopGrenade>();
    grenade->SetupGrenade(target, 1, 5, atPlayer);
    return grenade;
}

}  // namespace

TEST_F(Infantry, EachKindGoesToItsLineAndGivesItsCommand) {
    struct Kind {
        TroopTypes type;
        TroopCommands command;
        float nearest, furthest;
    };
    StartBattle();
    // The two numbers bound z at the moment the command is first seen; both limits are exclusive.
    for (const Kind kind : {Kind{TroopTypes::Rifleman, TroopCommands::Shooting, 38, 54},
                            Kind{TroopTypes::MachineGunner, TroopCommands::Shooting, 38, 54},
                            Kind{TroopTypes::Sniper, TroopCommands::Snipe, 47, 54},
                            Kind{TroopTypes::Grenadier, TroopCommands::ThrowGrenade, 38, 45},
                            Kind{TroopTypes::Rocketeer, TroopCommands::LaunchRocket, 38, 45},
                            Kind{TroopTypes::Flamethrower, TroopCommands::Flame, 27, 34}}) {
        SCOPED_TRACE(NameOf(kind.type));
        const Soldier soldier = Send(kind.type);
        ASSERT_TRUE(WaitUntil([&] { return soldier->CurrentCommand() == kind.command; }, 120));
        EXPECT_GT(soldier->Node()->Position().z, kind.nearest);
        EXPECT_LT(soldier->Node()->Position().z, kind.furthest);
        // All six kinds share one battle, so he is removed before the next is sent.
        Kill(soldier->Node());
    }
}

TEST_F(Infantry, ACrowdTakesSeparatePointsAndLeavesNothingBehind) {
    StartBattle();
    std::vector<Soldier> crowd;
    for (int32_t sent = 0; sent < 50; ++sent) crowd.push_back(Send(TroopTypes::Rifleman));
    std::set<TroopCommands> commands;
    std::set<size_t> arrived;
    // Runs on every poll of WaitUntil, so the spacing is checked during the whole approach and not
    // just at the end. It succeeds once each of the 50 has been seen shooting or waiting at least
    // once, even if he has moved since.
    const auto watch = [&] {
        // Rebuilt on each poll, so the distances compare positions of the same moment.
        std::vector<Vec3> taken;
        for (size_t index = 0; index < crowd.size(); ++index) {
            const TroopCommands command = crowd[index]->CurrentCommand();
            commands.insert(command);
            // Soldiers under any other command may pass close to one another, so they are left out
            // of the spacing check.
            if (command != TroopCommands::Shooting && command != TroopCommands::Waiting) continue;
            arrived.insert(index);
            for (const Vec3 other : taken) EXPECT_GT(Distance(other, crowd[index]->Node()->Position()), 0.3f);
            taken.push_back(crowd[index]->Node()->Position());
        }
        return arrived.size() == crowd.size();
    };
    ASSERT_TRUE(WaitUntil(watch, 40)) << "only " << arrived.size() << " reached a point";
    // Fifty must be more than can shoot at once: both commands have to turn up, and others seen on
    // the way are allowed.
    EXPECT_THAT(commands, testing::IsSupersetOf({TroopCommands::Shooting, TroopCommands::Waiting}));
    EXPECT_EQ(PointsHeld(), 50);
    EXPECT_EQ(Registry().TotalEnemyCount(), 50);

    for (const Soldier soldier : crowd) Kill(soldier->Node());
    // Long enough for the bodies to fall, sink and be put away, which the next test times at 1.5 +
    // 4.3 + 0.3 seconds.
    Wait(6.1);
    EXPECT_EQ(PointsHeld(), 0);
    EXPECT_EQ(Registry().TotalEnemyCount(), 0);
    EXPECT_THAT(Scenes::FindAll<NavTroopController>(), testing::IsEmpty());
    for (const Ref<NavRegion>& region : Scenes::FindAll<NavRegion>()) EXPECT_EQ(region->SoldierCount(), 0);
}

// The same object is used for all ten lives, so anything left over from a death, such as a sunken
// root, a lying pose or a second registration, fails in the next round.
TEST_F(Infantry, HeFallsSinksAndComesBackAsNewTenTimes) {
    StartBattle();
    const Soldier first = Send(TroopTypes::Rifleman);
    const Ref<SceneNode> body = first->Node();
    for (int32_t life = 1; life <= 10; ++life) {
        SCOPED_TRACE(life);
        ASSERT_TRUE(WaitUntil([&] { return first->CurrentCommand() == TroopCommands::Shooting; }, 15));
        // The last life ended with the root below -1, so this shows that the height was restored.
        EXPECT_NEAR(body->Position().y, 0, 0.1f);
        EXPECT_GT(body->FindDescendant("Head")->Position().y, 1.2f);
        EXPECT_EQ(Registry().TotalEnemyCount(), 1);

        // Far more damage than his health, so a single hit is enough.
        body->Get<EnemyHpController>()->TakeDamageWithAnimation(9999, DamageType::BodyShot, DamageSource::None);
        Wait(1.5);
        EXPECT_LT(body->FindDescendant("Head")->Position().y, 0.5f);
        // 5.8 seconds after the hit he is below the ground but not yet put away; after the next
        // 0.3 his node must be inactive.
        Wait(4.3);
        EXPECT_LT(body->Position().y, -1);
        // As a post or a vehicle would leave him.
        first->StopMoving();
        Wait(0.3);
        ASSERT_FALSE(body->IsActive());

        // The pool has to return the very same soldier, because first and body stay in use for the
        // next life.
        ASSERT_EQ(Managers::SpawnManager::Instance()->SpawnEnemy(Scenes::FindNode("Spawn"), TroopTypes::Rifleman),
                  first);
        // Puts him on the navmesh by hand; the top of the loop then waits for him to reach a point
        // and shoot.
        first->EnteringNavmesh({0, 0, 57}, RegionGroup::Default);
        ASSERT_TRUE(WaitUntil([&] { return first->OnNavmesh; }, 1.6));
    }
}

TEST_F(Infantry, ARiflemanOnTheFieldFiresAsHeRunsAtTheAllies) {
    StartBattle("- {use: battle/Line, with: {z: 24, regions: 2, spacing: 8, cover: ~}}", 1);
    const Soldier soldier = Send(TroopTypes::Rifleman);
    soldier->EnteredBattleField();
    // Damage to an ally or to the player will do, as he may pick either target.
    ASSERT_TRUE(WaitUntil([] { return Registry().EnemyDamageDone > 0 || PlayerWounds() > 0; }));
    // Read with no time passing after the first damage, so it is the command under which he fired.
    EXPECT_EQ(soldier->CurrentCommand(), TroopCommands::NaturalWalkingShoot);
}

TEST_F(Infantry, WithNoRegionHeStandsAndTriesAgain) {
    // The line exists but is inactive, so there is no region to choose when he arrives.
    StartBattle("- {name: Late, active: false, use: battle/Line, with: {z: 40}}");
    const Soldier soldier = Send(TroopTypes::Rifleman);
    Wait(5);
    // Without a goal he must stay within half a unit of his place, not drift or run to the origin.
    EXPECT_LT(Distance(soldier->Node()->Position(), Vec3{0, 0, 60}), 0.5f);
    Scenes::FindNode("Late")->SetActive(true);
    EXPECT_TRUE(WaitUntil([&] { return soldier->CurrentCommand() == TroopCommands::Shooting; }, 12));
}

TEST_F(Infantry, ACrouchingSoldierIsHitWhereHeIsSeen) {
    StartBattle("");
    const Soldier soldier = Send(TroopTypes::Rifleman);
    // Gives him two frames to set himself up before the pose is changed.
    Step(2);
    soldier->ChangeMovementMode(MovementModes::Crouch);
    Wait(0.5);
    // Taken after the crouch has settled; a position read while he stood would send the ray above
    // him.
    const Vec3 head = soldier->Node()->FindDescendant("Head")->Position() + Vec3::Up * 0.2f;
    // Starts 1.5 behind the head and runs for 3, so it passes through the head point to 1.5 beyond
    // it, and it meets nothing but the Damageables layer.
    const auto hit = Physics::Raycast(head + Vec3::Back * 1.5f, Vec3::Forward, 3, LayerMask::Of({"Damageables"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(soldier->Get<EnemyHpController>()->ZoneOf(hit->collider), DamageType::HeadShot);
}

TEST_F(Infantry, EveryKindKillsAlliesAndThenTurnsOnThePlayer) {
    for (const TroopTypes type :
         {TroopTypes::MachineGunner, TroopTypes::Sniper, TroopTypes::Rocketeer, TroopTypes::Flamethrower}) {
        SCOPED_TRACE(NameOf(type));
        // Starts a fresh battle for each kind with a single ally, whose death brings on the last
        // stand.
        StartBattle(Lines, 1);
        for (int32_t sent = 0; sent < 5; ++sent) Protect(Send(type)->Node());
        ASSERT_TRUE(WaitUntil([] { return Managers::LevelManager::Instance()->InLastStand(); }, 60));
        for (const Soldier soldier : Scenes::FindAll<NavTroopController>()) EXPECT_TRUE(soldier->InLastStand);
        // Wounds from before the last stand are taken off, so over 200 new ones are needed.
        const int32_t before = PlayerWounds();
        EXPECT_TRUE(WaitUntil([&] { return PlayerWounds() > before + 200; }, 30));
    }
}

TEST_F(Infantry, AFlamethrowersFireballBurnsOutAndServesTheNextOne) {
    StartBattle("");
    Ref<SceneNode> first;
    for (int32_t death = 0; death < 2; ++death) {
        Kill(Send(TroopTypes::Flamethrower)->Node());
        // The fireball has no handle here; it is found by the timer that will switch it off.
        const Ref<DisableAfterDelay> timer = Scenes::Find<DisableAfterDelay>();
        ASSERT_TRUE(timer);
        const Ref<SceneNode> fireball = timer->Node();
        // The first fireball is remembered, and the second death must be served by that same node.
        if (death == 0) first = fireball;
        EXPECT_EQ(fireball, first);
        // The life is pinned between 2.9 and 3.1 seconds.
        Wait(2.9);
        EXPECT_TRUE(fireball->IsActive());
        Wait(0.2);
        EXPECT_FALSE(fireball->IsActive());
        // The timer has to go with the fireball. The second death then finds one again, which
        // shows that a new timer is put on for each use.
        EXPECT_FALSE(fireball->Get<DisableAfterDelay>());
    }
}

TEST_F(Infantry, EachWhoCrossesTheLineCountsOnceAndACorpseNever) {
    StartBattle("- {use: battle/PassLine, with: {z: 40, from: 55, width: 20}}", 0, "PassLimit");
    for (const TroopTypes type : AllValues<TroopTypes>()) {
        if (type != TroopTypes::Boss) Send(type);
    }
    // Nobody is killed here, so an empty field means that all who were sent have crossed and been
    // taken away.
    ASSERT_TRUE(WaitUntil([] { return Scenes::FindAll<NavTroopController>().empty(); }));
    EXPECT_EQ(PassesCounted(), 8);

    // He is moved past the line at z 40 after his death, so a count above 8 would mean that a body
    // was counted.
    const Soldier corpse = Send(TroopTypes::Rifleman);
    Kill(corpse->Node());
    corpse->Node()->SetPosition({0, 0, 38});
    Wait(1);
    EXPECT_EQ(PassesCounted(), 8);
    EXPECT_EQ(Registry().TotalEnemyCount(), 0);
}

TEST_F(Infantry, OnlyAParatrooperWhoLandsAliveCounts) {
    StartBattle("- {name: Zone, use: battle/DropZone, with: {x: 0, z: 40}}", 0, "PassLimit");
    // Two jump in each round and one of them is killed, so the count grows by one per round: 1,
    // then 2. The second round also runs on pooled objects.
    for (int32_t jump = 1; jump <= 2; ++jump) {
        On<ParachuteArea>("Zone")->SpawnTest();
        On<ParachuteArea>("Zone")->SpawnTest();
        // Either of the two will do; the one found first is the victim.
        const Ref<SceneNode> unlucky = Scenes::Find<NavTroopController>()->Node();
        ASSERT_TRUE(WaitUntil([&] { return unlucky->Position().y < 5; }));
        Kill(unlucky);
        ASSERT_TRUE(WaitUntil([] { return Scenes::FindAll<NavTroopController>().empty(); }));
        EXPECT_EQ(PassesCounted(), jump);
        // A parachute still among the pooled objects here was not put back after its jump, whether
        // its man lived or died.
        for (const auto& pooled : Scenes::FindAll<Utilities::PoolObject>()) {
            EXPECT_THAT(pooled->Node()->Name(), testing::Not(testing::StartsWith("Parachute")));
        }
    }
}

TEST_F(Infantry, AGrenadeKillsTwoAtMostAndIsHarmlessWhenShotDown) {
    StartBattle("");
    // With no line to run to, all three stay around z 60, where the grenade lands, so the limit of
    // two is what saves the third.
    const std::array victims{Send(TroopTypes::Rifleman), Send(TroopTypes::Rifleman), Send(TroopTypes::Rifleman)};
    const Ref<TroopGrenade> grenade = Throw({0, 0, 60}, false);
    Wait(1.2);
    EXPECT_EQ(std::ranges::count_if(victims, [](Soldier victim) { return victim->IsDead(); }), 2);
    // Going off must not count as the grenade itself being killed.
    EXPECT_FALSE(grenade->Get<Damageable>()->IsDead());

    Kill(Throw({0, 4, 0}, true)->Node());
    Wait(1.2);
    EXPECT_EQ(PlayerWounds(), 0);
    // The same throw left alone costs 90, which proves that the zero above came from shooting the
    // grenade down and not from a miss.
    Throw({0, 4, 0}, true);
    Wait(1.2);
    EXPECT_EQ(PlayerWounds(), 90);
}

TEST_F(Infantry, AnOrderIsDrawnByWeightAndAnOrderWithoutWeightIsNeverGiven) {
    struct Case {
        const char* actions;
        bool ordered;
    };
    // In the first case the roll weighs 0 and waiting 1, so waiting is the sole possible draw. In
    // the second the total weight is 0, nothing can be drawn and the soldier must run on to his
    // line.
    for (const Case order : {Case{"[{command: CombatRoll, chance: 0}, {command: Waiting, chance: 1}]", true},
                             Case{"[{command: Waiting, chance: 0}]", false}}) {
        SCOPED_TRACE(order.actions);
        // Doubled braces come out of the formatter as single ones; the two plain pairs take the
        // scene lines and the actions.
        StartBattle(fmt::format("{}- {{use: battle/Orders, with: {{at: [0, 56], size: [70, 4], actions: {}}}}}", Lines,
                                order.actions));
        const Soldier soldier = Send(TroopTypes::Rifleman);
        ASSERT_TRUE(WaitUntil([&] { return soldier->CurrentCommand() != TroopCommands::None; }, 60));
        if (order.ordered) {
            EXPECT_EQ(soldier->CurrentCommand(), TroopCommands::Waiting);
            EXPECT_GT(soldier->Node()->Position().z, 53);
        } else {
            EXPECT_NE(soldier->CurrentCommand(), TroopCommands::Waiting);
            // 56 less half the depth of 4 is 54, so below that he has left the zone without an
            // order.
            EXPECT_LT(soldier->Node()->Position().z, 54);
        }
    }
}

// Each victim takes an aimed hit of 1 and then a deadly one. A blast names no collider, so the
// zone of the earlier aimed hit stands; a deadly aimed hit puts its own zone in place.
TEST_F(Infantry, AKillsXpTextGoesByWhereTheLastAimedRoundStruck) {
    using Managers::XpManager;
    using XpType = Managers::XpPair::XpType;
    struct Case {
        size_t aimedAt;
        bool killedByBlast;
        XpType shown;
    };
    // Positions in DamageAreaColliders.
    constexpr size_t Head = 0, Body = 1;
    StartBattle("");
    // If both amounts were equal, the text could not tell the two kinds of kill apart.
    ASSERT_NE(XpManager::Instance()->GetXpAmount(XpType::HeadShot),
              XpManager::Instance()->GetXpAmount(XpType::EnemyKilled));
    for (const Case kill : {Case{Head, true, XpType::HeadShot}, Case{Body, true, XpType::EnemyKilled},
                            Case{Head, false, XpType::EnemyKilled}}) {
        // Gives each case its own number: 1, 3 and 0.
        SCOPED_TRACE(kill.aimedAt * 2 + kill.killedByBlast);
        // The text of the previous kill must be gone, or the search below could find that one.
        ASSERT_TRUE(WaitUntil([] { return !Scenes::Find<FloatingText>(); }, 10));
        const auto health = Send(TroopTypes::Rifleman)->Get<EnemyHpController>();
        health->TakeDamage(1, health->DamageAreaColliders.at(kill.aimedAt), DamageSource::Player, DamageType::None);
        if (kill.killedByBlast) {
            health->TakeDamage(9999, DamageSource::Player, DamageType::None);
        } else {
            health->TakeDamage(9999, health->DamageAreaColliders.at(Body), DamageSource::Player, DamageType::None);
        }
        ASSERT_TRUE(health->IsDead());
        const auto text = Scenes::Find<FloatingText>()->Node()->GetInChildren<Text>();
        EXPECT_EQ(text->text, fmt::format("+{}", XpManager::Instance()->GetXpAmount(kill.shown)));
    }
}
