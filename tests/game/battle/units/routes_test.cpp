/*
 * Moves single objects along targets and routes in tiny scenes and compares where they are, or
 * which way they face, with what speed times elapsed time gives. Tolerances leave room for whole
 * frames and for turning at corners.
 */
#include "game/battle/units/routes/axis_limited_rotation_module.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/battle/units/routes/route_rotation_module.h"
#include "support/engine_test.h"

using Routes = EngineTest;

TEST_F(Routes, PausesAreCounted) {
    // Speed 0 keeps the cart in place until the test has given it a target.
    LoadScene("- {name: Cart, RouteMovementModule: {MoveSpeed: 0}}");
    const auto mover = On<RouteMovementModule>("Cart");
    mover->target = {0, 0, 1};
    mover->MoveSpeed = 10;
    mover->PauseMovement(1);
    Wait(0.5);
    // The pauses overlap, from 0 to 1 and from 0.5 to 1.5 seconds. At 1.4 the first has ended but
    // the cart must still stand; by 1.9 it has had time for the single unit and stops exactly on
    // it.
    mover->PauseMovement(1);
    Wait(0.9);
    EXPECT_EQ(mover->Node()->Position().z, 0);
    Wait(0.5);
    EXPECT_EQ(mover->Node()->Position().z, 1);
}

TEST_F(Routes, TurnsKeepTheirRateAndTheirAxes) {
    LoadScene(R"(
- {name: Hull, RouteRotationModule: {RotateSpeed: 90}}
- {name: Turret, AxisLimitedRotationModule: {y: true}}
)");
    On<RouteRotationModule>("Hull")->ChangeTarget({10, 0, 0});
    // The target is also 10 up, but y is the one axis allowed, so the turret has to end level,
    // facing right.
    On<AxisLimitedRotationModule>("Turret")->TurnTowardsWithTime(Vec3{10, 10, 0}, 0.4f);
    Wait(0.5);
    // Half a second at 90 degrees a second is 45, half of the quarter turn asked for.
    EXPECT_NEAR(Scenes::FindNode("Hull")->EulerAngles().y, 45, 2);
    EXPECT_LT(Angle(Scenes::FindNode("Turret")->Forward(), Vec3::Right), 0.5f);
}

TEST_F(Routes, SceneryFollowsItsRouteToAPointOfTheLastArea) {
    LoadScene(R"(
- {name: Bend, position: [5, 0, 0], Route: {nextRoutes: [Yard]}}
- {name: Yard, position: [5, 0, 9], Route: {isArea: true}}
- {name: Cart, SimpleRouteMovementController: {currentRoute: Bend, moveSpeed: 5}}
)");
    EXPECT_EQ(On<Route>("Yard")->pointVectors.size(), 12);
    Wait(5);
    // The way is 5 + 9 = 14 units, about 2.8 seconds at speed 5. The cart then stands 0.99 to 2.01
    // from the middle, so at a point of the area and not at its centre.
    EXPECT_NEAR(Distance(Scenes::FindNode("Cart")->Position(), Vec3{5, 0, 9}), 1.5f, 0.51f);
}

TEST_F(Routes, AWandererGoesRoundItsPointsFacingHisWay) {
    LoadScene(
        "- use: props/Wanderer\n  with: {model: ships/Skiff, points: [[0, 0], [10, 0], [10, 10]], speed: 10, turn: "
        "720}");
    const Ref<SceneNode> ship = Scenes::FindNode("Mover");
    // 15 units at speed 10: the first leg of 10, then 5 up the second.
    Wait(1.5);
    EXPECT_NEAR(ship->Position().x, 10, 0.1f);
    EXPECT_NEAR(ship->Position().z, 5, 1);
    EXPECT_GT(Dot(ship->Forward(), Vec3::Forward), 0.9f);
    // Round the last corner and back to the first point, then on along the first leg again.
    Wait(2.5);
    // 40 units in all, less a round of 10 + 10 + 14.1, leaves about 5.9 on the first leg; the
    // bounds of 3 and 9 allow for the corners.
    EXPECT_NEAR(ship->Position().z, 0, 0.1f);
    EXPECT_GT(ship->Position().x, 3);
    EXPECT_LT(ship->Position().x, 9);
}
