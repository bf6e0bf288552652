/*
 * Flies planes along a FlightRoute and checks where WaypointProgressTracker leads them. One test
 * runs a formation of three under physics for five simulated minutes and samples it each second;
 * the other moves a plane by hand from target to target, which leaves the flight model out.
 */
#include "engine/physics/rigid_body.h"
#include "game/battle/units/aircraft/flight_model.h"
#include "game/battle/units/aircraft/waypoint_progress_tracker.h"
#include "support/engine_test.h"

namespace {

using FlightTest = EngineTest;

// Samples the route every 10 units instead of solving for the nearest point, so the result can be
// slightly too large, by about 5 at most for a point on the route itself. A route of no length
// gives INFINITY.
float DistanceFromLoop(const FlightRoute& route, Vec3 point) {
    float least = INFINITY;
    for (float along = 0; along < route.Length(); along += 10) {
        least = std::min(least, Distance(route.PointAt(along).position, point));
    }
    return least;
}

TEST_F(FlightTest, AFormationHoldsItsRouteForFiveMinutes) {
    framesPerSecond = 30;
    LoadScene(R"(
- {use: aircraft/Circuit}
- name: $name
  each: [{name: Leader, side: 0, speed: 44}, {name: Left, side: -140, speed: 44}, {name: Right, side: 70, speed: 28}]
  use: aircraft/parts/Flight
  with: {model: aircraft/Fighter, speed: $speed, route: Circuit}
  position: [$(0 - side), 110, 480]
  rotation: [0, 180, 0]
  WaypointProgressTracker: {SideMargin: $side}
)");
    const auto route = On<FlightRoute>("Circuit");
    // The planes start in the air, so they are given forward speed before the first step.
    for (const auto& plane : Scenes::FindAll<RigidBody>()) plane->velocity = plane->Node()->Forward() * 30;

    int32_t passes = 0;
    bool wasOverhead = false;
    for (int32_t second = 0; second < 300; ++second) {
        Wait(1);
        for (const auto& tracker : Scenes::FindAll<WaypointProgressTracker>()) {
            const Vec3 position = tracker->Node()->Position();
            SCOPED_TRACE(fmt::format("{} at {} s", tracker->Node()->Name(), second));
            ASSERT_GT(position.y, 40);
            // The distance should equal the plane's side margin, with more slack for wider ones:
            // 30 for the leader, about 77 for a margin of -140 and 53 for 70.
            ASSERT_NEAR(DistanceFromLoop(*route, position), std::abs(tracker->SideMargin),
                        30 + std::abs(tracker->SideMargin) / 3);
        }
        const bool isOverhead = Scenes::FindNode("Leader")->Position().WithY(0).Length() < 50;
        // Counts entries into the circle around the origin, not seconds spent there. The exchange
        // is skipped while the leader is outside, so the next line must also store the flag. At
        // about 44 units a second, crossing the middle of a circle 100 wide takes over two
        // seconds, so sampling once a second catches it.
        passes += isOverhead && !std::exchange(wasOverhead, isOverhead);
        wasOverhead = isOverhead;
    }
    EXPECT_GE(passes, 5);
    EXPECT_NEAR(On<FlightModel>("Leader")->ForwardSpeed(), 44, 3);
}

TEST_F(FlightTest, PointToPointVisitsEachWaypointAndStartsAgain) {
    LoadScene(R"(
- name: Loop
  FlightRoute: {smooth: false}
  children: [{name: A, position: [0, 0, 100]}, {name: B, position: [100, 0, 100]}, {name: C, position: [100, 0, 0]}]
- {name: Plane, WaypointProgressTracker: {circuit: Loop, progressStyle: PointToPoint}}
)");
    const auto tracker = On<WaypointProgressTracker>("Plane");
    for (const char* waypoint : {"A", "B", "C", "A"}) {
        // The first round runs before any step, so loading the scene must already have set the
        // target to A.
        EXPECT_EQ(tracker->target->Position(), Scenes::FindNode(waypoint)->Position()) << waypoint;
        tracker->Node()->SetPosition(tracker->target->Position());
        Step();
    }
    const auto loop = On<FlightRoute>("Loop");
    // The straight sides measure 100, 100 and about 141.4. Going 50 past the full length wraps
    // round to halfway between A and B.
    EXPECT_LT(Distance(loop->PointAt(loop->Length() + 50).position, Vec3{50, 0, 100}), 0.01f);
}

}  // namespace
