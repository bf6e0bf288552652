/*
 * Gives each of three singleton bases a small class of its own and checks how its instance is
 * found, made or refused. Clerk's base makes a missing instance on demand, Sentry's only finds one
 * in the loaded scene, and Ledger's looks for a content asset.
 */
#include "game/core/singleton.h"

#include "support/engine_test.h"

namespace Depot {

class Clerk : public AutoCleanupSingleton<Clerk> {
    DECLARE_TYPE(Clerk, AutoCleanupSingleton<Clerk>);
};
DEFINE_TYPE(Clerk) {}

class Sentry : public Singleton<Sentry> {
    DECLARE_TYPE(Sentry, Singleton<Sentry>);
};
DEFINE_TYPE(Sentry) {}

class Ledger : public ScriptableSingleton<Ledger> {
    DECLARE_TYPE(Ledger, ScriptableSingleton<Ledger>);
};
DEFINE_TYPE(Ledger) {}

using SingletonTest = EngineTest;

TEST_F(SingletonTest, EachSceneFindsItsOwnAndOnlyOneKindIsCreatedOnDemand) {
    LoadScene("- {name: Gate, Sentry: {}, Clerk: {}}");
    // A Clerk in the scene does not count as existing until Instance() has looked it up, so this
    // check has to come first.
    EXPECT_FALSE(Clerk::InstanceExists());
    EXPECT_EQ(Clerk::Instance()->Node(), Sentry::Instance()->Node());

    LoadScene("[]", "Next");
    EXPECT_FALSE(Sentry::Instance());
    EXPECT_EQ(Clerk::Instance()->Node()->Name(), "Instance ofDepot.Clerk");
}

TEST_F(SingletonTest, ALaterCopyRemovesItselfAndLeavesItsNode) {
    const Ref<Clerk> kept = Clerk::Instance();
    // Without this the kept Clerk would go with its scene, and Office's copy would be the first.
    kept->Node()->KeepAcrossScenes();
    LoadScene("- {name: Office, Clerk: {}}");
    EXPECT_FALSE(On<Clerk>("Office"));
    EXPECT_EQ(Clerk::Instance(), kept);
}

TEST_F(SingletonTest, AnAssetSingletonNeedsExactlyOneAsset) {
    EXPECT_FALSE(Ledger::Instance());
    EXPECT_TRUE(TakeError("There are more than 1, or 0 Ledger"));
    AddContent("ScriptObjects/ScriptableSingletons/Ledger", "is: Ledger");
    EXPECT_TRUE(Ledger::Instance());
}

}  // namespace Depot
