/*
 * Builds a small set of templates, pools and one scene with two faults in it, and checks that the
 * lint reports both and leaves the sound template alone.
 */
#include "apps/lint/lint.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

// Gives a template a field that names other templates, so that Shell has something to spawn.
class Launcher : public Component {
    DECLARE_TYPE(Launcher, Component);
    std::vector<Template> shots;
};
DEFINE_TYPE(Launcher) { FIELD(shots); }

using PoolRulesTest = EngineTest;

TEST_F(PoolRulesTest, FindsATemplateThatAPooledOneSpawnsAndTheProfileLacks) {
    AddContent("templates/Shell", "{PoolObject: {}, Launcher: {shots: [Splinter]}}");
    AddContent("templates/Splinter", "PoolObject: {}");
    AddContent("templates/Stone", "tag: Stone");
    // Splinter is missing here although Shell spawns it, and Stone is listed although it has no
    // PoolObject.
    AddContent("ScriptObjects/Pools/PoolPacks/Shells", "pools: [Shell, Stone]");
    AddContent("ScriptObjects/Pools/PoolProfiles/Battery", "poolPacks: [Shells]");
    AddContent("scenes/Battery", "- ObjectPooler: {}");

    const std::set<std::string> faults = Lint::CheckContent();
    EXPECT_THAT(faults, testing::Contains(HasSubstr("Splinter is spawned, but the pool profile of Battery lacks it")));
    EXPECT_THAT(faults, testing::Contains(HasSubstr("Stone has no PoolObject")));
    EXPECT_THAT(faults, testing::Not(testing::Contains(HasSubstr("Shell is spawned"))));
}

}  // namespace
