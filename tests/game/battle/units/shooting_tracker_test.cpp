/*
 * Checks how units are ordered by distance from a point, including equal distances, a destroyed
 * unit and an empty list.
 */
#include "game/battle/units/shooting_tracker_singleton.h"
#include "support/engine_test.h"

namespace {

using ShootingTrackerTest = EngineTest;

TEST_F(ShootingTrackerTest, SortingByDistanceKeepsTiesInOrderAndPutsTheDestroyedLast) {
    LoadScene(R"(
- {name: Far, position: [0, 0, 5]}
- {name: Gone}
- {name: Behind, position: [0, 0, -3]}
- {name: Beside, position: [3, 0, 0]}
- {name: Near, position: [1, 0, 0]})");
    const auto node = [](std::string_view name) { return Scenes::FindNode(name); };
    // The distances are 5, none, 3, 3 and 1. Behind and Beside tie and must keep this order.
    const ShootingTrackerSingleton::Units units{node("Far"), node("Gone"), node("Behind"), node("Beside"),
                                                node("Near")};
    // The list still refers to the node; the step after it lets the destruction take effect before
    // sorting.
    node("Gone")->Destroy();
    Step();
    EXPECT_THAT(ShootingTrackerSingleton::SortTransformsByDistance(units, Vec3::Zero),
                testing::ElementsAre(units[4], units[2], units[3], units[0], units[1]));
    EXPECT_TRUE(ShootingTrackerSingleton::SortTransformsByDistance({}, Vec3::Zero).empty());
}

}  // namespace
