/*
 * Follows allied soldiers from arrival to death on the shared battlefield: the regular line, the
 * walkers in the rear, the reserve and the call-up. Tests start a battle with the nodes they need,
 * let time pass, then compare the registry of allies with what stands in the scene. Times and
 * distances are given some slack, since the men walk to their places.
 */
#include "battlefield_test.h"
#include "engine/animation/animator.h"
#include "game/battle/units/allies/allied_controller.h"
#include "game/battle/units/allies/nav_ally_controller.h"
#include "game/battle/units/allies/nav_cosmetic_ally.h"
#include "game/battle/units/regions/nav_ally_singleton.h"
#include "game/battle/units/spawning/cosmetic_soldier_manager.h"

using Allies = BattlefieldTest;

TEST_F(Allies, TheyComeTwiceASecondTakeSeparateSpotsFireAndCrouch) {
    StartBattle(Lines, 8);
    // At two a second, four have come by 2.0 seconds and the fifth is not due until 2.5, so 2.3
    // falls between them.
    Wait(2.3);
    EXPECT_EQ(Registry().AllAllies().size(), 4);
    Wait(14);
    const std::vector<Ref<SceneNode>> allies = Registry().AllAllies();
    ASSERT_EQ(allies.size(), 8);
    for (const Ref<SceneNode>& ally : allies) {
        EXPECT_NEAR(ally->Position().z, 16.6f, 1.3f);
        // Compares allies pair by pair; the equality test skips a man measured against himself.
        for (const Ref<SceneNode>& other : allies) {
            EXPECT_TRUE(ally == other || Distance(ally->Position(), other->Position()) > 0.5f);
        }
    }

    const Soldier enemy = Send(TroopTypes::Rifleman);
    EXPECT_TRUE(WaitUntil([&] { return enemy->IsDead(); }, 15));
    for (const std::string pose : {"Crouch", "Stand"}) {
        EXPECT_TRUE(WaitUntil([&] { return allies[0]->Get<Animator>()->StateName() == pose; }, 6)) << pose;
    }
}

TEST_F(Allies, OneWhoChangesRegionAfterFiringReallyWalks) {
    StartBattle("", 1);
    Wait(12);
    const Ref<NavAllyController> ally = Scenes::Find<NavAllyController>();
    ASSERT_FALSE(ally->IsAgentEnabled());
    Vec3 point;
    // Asks again until the new point is at least 3 away. Arriving within 0.5 of it then takes a
    // walk of more than 2.5, which standing still cannot fake.
    do {
        point = ally->ChangeRegion(true);
    } while (Distance(point, ally->Node()->Position()) < 3);
    EXPECT_TRUE(WaitUntil([&] { return Distance(point, ally->Node()->Position()) < 0.5f; }, 12));
}

TEST_F(Allies, OneWithoutAPostStandsWhereHeCame) {
    StartBattle("", 13);
    Wait(15);
    // Index 12 is the thirteenth and last ally, the one left without a post.
    EXPECT_NEAR(Registry().AllAllies().at(12)->Position().z, 11, 0.5f);
}

TEST_F(Allies, TheRearKeepsItsNumberHoweverOftenItsMenAreReused) {
    StartBattle("- {use: battle/Rear, with: {points: [[-8, 30], [8, 30]], soldiers: 2}}");
    size_t most = 0;
    for (int32_t second = 0; second < 45; ++second) {
        Wait(1);
        const auto walkers = Scenes::FindAll<NavCosmeticAlly>();
        // The manager's own count must match the walkers found in the scene at each one-second
        // sample, also after the kill at second 20 makes it replace a man.
        ASSERT_EQ(ExtraManagers::CosmeticSoldierManager::Instance()->LiveCount(), Count(walkers));
        most = std::max(most, walkers.size());
        if (second == 20 && !walkers.empty()) Kill(walkers[0]->Node());
    }
    EXPECT_EQ(most, 2);
    EXPECT_TRUE(WaitUntil([] { return Scenes::FindAll<NavCosmeticAlly>().size() == 1; }, 30));
}

TEST_F(Allies, AReserveRunsUpBecomesATargetAndFreesHisPostWhenHeDies) {
    StartBattle("- {use: battle/Reserve, with: {post: [20, 20], from: [20, 10], after: 2}}");
    const Ref<SceneNode> reserve = Scenes::Find<AlliedController>()->Node();
    // The reserve is due after 2 seconds, so at 1.5 he must still be exactly where he started.
    Wait(1.5);
    EXPECT_EQ(reserve->Position().z, 10);
    ASSERT_TRUE(WaitUntil([] { return !Registry().AllAllies().empty(); }, 5));
    EXPECT_NEAR(reserve->Position().z, 20, 0.6f);
    Kill(reserve);
    // Checked with no frame in between: death must take him off the registry and free his post at
    // once.
    EXPECT_THAT(Registry().AllAllies(), testing::IsEmpty());
    EXPECT_FALSE(Scenes::Find<AlliedRestriction>()->isFull);
    Wait(3.1);
    EXPECT_FALSE(reserve->IsActive());
}

TEST_F(Allies, WithNoReserveLeftEveryAllyStillOwedIsCalledUpAtOnce) {
    StartBattle(R"(- name: Callup
  NavAllySingleton: {allyPipeline: [{allyTemplate: units/allies/AllyRifleman, amount: 3}]})");
    const Ref<NavAllySingleton> callup = Scenes::Find<NavAllySingleton>();
    // A single call has to bring the whole amount of 3. The second call below must add nobody, as
    // none are owed any more.
    callup->SendRandomAllyToFront();
    Wait(2.1);
    EXPECT_EQ(callup->SpawnedAllyCount(), 3);
    callup->SendRandomAllyToFront();
    Wait(2.1);
    EXPECT_EQ(callup->SpawnedAllyCount(), 3);
}
