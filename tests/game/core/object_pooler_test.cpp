/*
 * Exercises two pools built from the same small templates. The named pool hands out its first free
 * copy, grows when there is none and takes copies back by hand or after a delay; the circular one
 * reuses its oldest copy even while it is in use. The fixture registers templates and the pool
 * profile before it loads the scene, since the poolers in the scene refer to them by name.
 * PoolWitness records the order of events and the state of the node within a copy's life.
 */
#include "game/core/pools/object_pooler.h"

#include "game/core/pools/circular_object_pooler.h"
#include "support/engine_test.h"

namespace {

using Utilities::ObjectPooler;
using Utilities::PoolObject;

/// Notes how its node stood at each pool notification.
class PoolWitness : public Component, public IPoolable {
    DECLARE_TYPE(PoolWitness, Component);

public:
    void OnPoolSpawn() override { Note("spawn"); }
    void OnGoToPool() override { Note("return"); }
    void Note(const char* what) {
        // The state is captured during the call, so the notes show whether activation and
        // placement came before or after the notification.
        notes.push_back(fmt::format("{} {} {}", what, Node()->IsActive(), Node()->Position().x));
    }

    std::vector<std::string> notes;
};
DEFINE_TYPE(PoolWitness) {}

class ObjectPoolerTest : public EngineTest {
protected:
    ObjectPoolerTest() {
        AddContent("templates/Spark", "{PoolObject: {poolAfterDelay: true, delay: 2}, PoolWitness: {}}");
        AddContent("templates/Chip",
                   "{PoolObject: {}, ScaleWithTime: {timeRange: [1, 1], shrinkCurve: [[0, 1], [1, 0]]}}");
        AddContent("ScriptObjects/Pools/PoolProfiles/Test",
                   "poolPacks: [{pools: [{template: Spark, startingQuantity: 2}]}]");
        LoadScene(R"(
- {name: Pools, position: [50, 0, 0], ObjectPooler: {extraPools: [Chip]}}
- {name: Ring, CircularObjectPooler: {objectsToPool: [{TemplateToPool: Spark, AmountToPool: 2}]}}
- {name: Cart, position: [10, 0, 0]})");
    }

    static Ref<SceneNode> Spawn(std::string_view name, Ref<SceneNode> parent = {}) {
        return ObjectPooler::Instance()->Spawn(name, {1, 0, 0}, Rotation::Identity, parent);
    }
};

TEST_F(ObjectPoolerTest, ReusesTheFirstFreeCopyAndGrowsWhenNoneIs) {
    const Ref<SceneNode> first = Spawn("Spark");
    EXPECT_EQ(first->Name(), "Spark 0");
    EXPECT_EQ(Spawn("Spark")->Name(), "Spark 1");
    // Both starting copies are out, so the pool grows. The number 2 is passed over, so a copy's
    // name cannot be worked out from the count of spawns.
    EXPECT_EQ(Spawn("Spark")->Name(), "Spark 3");
    first->Get<PoolObject>()->GoToPool();
    EXPECT_EQ(Spawn("Spark", Scenes::FindNode("Cart")), first);
    // A spawn is noted when the copy is already active and in place, a return when it is already
    // inactive. Without a parent the position is in world space, though the pooler stands at 50;
    // under the cart at 10 it is local, so 10 + 1 gives 11.
    EXPECT_THAT(first->Get<PoolWitness>()->notes,
                testing::ElementsAre("spawn true 1", "return false 1", "spawn true 11"));

    // Names are case sensitive. An unknown one gives a null node and a logged error, not an
    // exception.
    EXPECT_FALSE(Spawn("spark"));
    EXPECT_TRUE(TakeError("There's no pool named \"spark\"!"));
}

TEST_F(ObjectPoolerTest, ACopyThatWentWithItsParentIsReplaced) {
    Spawn("Spark", Scenes::FindNode("Cart"))->Parent()->Destroy();
    // The step lets the destruction take effect before the pool is asked again.
    Step();
    EXPECT_TRUE(Spawn("Spark") && Spawn("Spark"));
}

TEST_F(ObjectPoolerTest, OnlyAManualReturnCancelsAPendingOne) {
    const Ref<SceneNode> respawned = Spawn("Spark"), postponed = Spawn("Spark");
    postponed->Get<PoolObject>()->ManuelPoolAfterDelay(3);
    Wait(1);
    respawned->Get<PoolObject>()->GoToPool();
    // This takes the copy just returned, as it is the first free one. Its first two-second delay
    // still runs and returns it at second 2, one second into its new life. The other copy's delay
    // was replaced by three seconds, so at 2.1 it is still out.
    Spawn("Spark");
    Wait(1.1);
    EXPECT_FALSE(respawned->IsActive());
    EXPECT_TRUE(postponed->IsActive());
}

TEST_F(ObjectPoolerTest, DebrisShrinksAndReturnsInEveryLife) {
    for (int life = 0; life < 2; ++life) {
        const Ref<SceneNode> chip = Spawn("Chip");
        Wait(0.5);
        EXPECT_NEAR(chip->LocalScale().x, 0.5f, 0.05f);
        Wait(0.6);
        EXPECT_FALSE(chip->IsActive());
        // The scale is restored on the way back to the pool; otherwise the second life would start
        // at the shrunken size.
        EXPECT_EQ(chip->LocalScale(), Vec3::One);
    }
}

TEST_F(ObjectPoolerTest, TheCircularPoolRecyclesItsOldestCopy) {
    const auto next = [] { return CircularObjectPooler::Instance()->EnableWithPositionAndRotation("Spark", {}, {}); };
    const Ref<SceneNode> first = next();
    EXPECT_NE(next(), first);
    // The ring holds two copies, so the third request comes round to the first although it was
    // never returned.
    EXPECT_EQ(next(), first);
    EXPECT_ANY_THROW(CircularObjectPooler::Instance()->GetObjectWithName("Chip"));
}

}  // namespace
