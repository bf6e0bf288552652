/*
 * Loads each place as a scene with a camera and a walkable surface, then holds it to a table of
 * ways in, a waterline and a drawing budget. Walkers are sent from the edges to a spot near the
 * middle to prove the routes connect. A second test repeats one walk with and without offscreen
 * drawing and expects the same outcome.
 */
#include "engine/base/random.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/render/frame.h"
#include "engine/render/land/ground.h"
#include "engine/render/land/water.h"
#include "support/engine_test.h"

namespace {

/// A place as docs/content/places.md promises it.
struct Promise {
    // Flat points hold world x and z, so the second number is depth into the scene and not height.
    // A place without a waterline skips the water check.
    std::string place;
    std::vector<Vec2> waysIn;
    std::optional<Vec2> waterline;
};

const std::vector<Promise> Promises{
    {"Farmland", {{-19, 96}, {38, 100}}, {}},
    {"Beach", {{-20, 52}, {20, 52}}, Vec2{0, 54}},
    {"Village", {{4, 110}, {-45, 56}, {45, 56}}, {}},
    {"Bridge", {{-22, 90}}, {}},
    {"Oasis", {{16, 100}, {-16, 96}}, {}},
    {"DesertTown", {{0, 110}, {-26, 60}, {26, 57}}, {}},
    {"Airfield", {{-3, 110}, {60, 50}}, {}},
    {"Forest", {{-24, 84}, {20, 92}}, {}},
    {"Fortress", {{0, 100}, {-43, 85}, {43, 85}}, {}},
    {"Harbour", {{-20, 45}, {20, 45}}, Vec2{0, 48}},
};

// Lifts a flat point onto the current ground, so a scene must be loaded first. The height under
// the point becomes y, and the point's own y becomes z.
Vec3 GroundAt(Vec2 point) { return {point.x, Ground::Current()->HeightUnder({point.x, 0, point.y}), point.y}; }

}  // namespace

class PlacesTest : public EngineTest {
protected:
    // The doubled braces are literal braces to fmt; only the place and the lowest ground are
    // filled in.
    void Visit(const std::string& place, float lowestGround = -3) {
        LoadScene(fmt::format(R"(
- use: places/{}
- {{name: Eye, position: [0, 4.9, -1], Camera: {{fieldOfView: 55}}}}
- {{name: Surface, position: [0, 0, 60], NavigationSurface: {{size: [130, 40, 120], lowestGround: {}}}}}
)",
                              place, lowestGround),
                  place);
    }

    static Ref<SceneNode> SendWalker(Vec2 from, Vec3 to) {
        const Ref<SceneNode> walker = SceneNode::Create("Walker");
        walker->SetPosition(GroundAt(from));
        const Ref<NavigationAgent> agent = walker->Add<NavigationAgent>();
        agent->speed = 8;
        // A goal that cannot be accepted fails here, before the caller waits for an arrival.
        EXPECT_TRUE(agent->SetDestination(to));
        return walker;
    }
};

TEST_F(PlacesTest, EachCanBeCrossedFromItsWaysInAndLeavesRoomForABattle) {
    for (const Promise& promise : Promises) {
        SCOPED_TRACE(promise.place);
        Visit(promise.place, promise.place == "Bridge" ? -0.9f : -3);
        EXPECT_NEAR(GroundAt({0, 0}).y, 3.2, 0.01);
        if (promise.waterline) EXPECT_NEAR(GroundAt(*promise.waterline).y, On<Water>("Ground")->level, 0.15);
        const DrawCost cost = Frame::DrawOffscreen(0).cost.mainPass;
        EXPECT_LT(cost.triangles, 33000);
        EXPECT_LT(cost.drawCalls, 75);

        const Vec3 goal = GroundAt({0, 18});
        for (const Vec2 wayIn : promise.waysIn) {
            const Ref<SceneNode> walker = SendWalker(wayIn, goal);
            EXPECT_TRUE(WaitUntil([&] { return Distance(walker->Position(), goal) < 1; }, 25)) << wayIn.x;
            // The walker is removed before the next one sets out, so two never share the surface.
            walker->Destroy();
        }
    }
}

TEST_F(PlacesTest, DrawingChangesNothingInTheWorld) {
    const auto walk = [&](bool drawn) {
        // Both runs must begin from the same fresh state, or the comparison would measure
        // leftovers of the first.
        Relaunch();
        Visit("Village");
        const Ref<SceneNode> walker = SendWalker({-45, 56}, GroundAt({0, 18}));
        for (int32_t second = 0; second < 4; ++second) {
            Wait(1);
            if (drawn) Frame::DrawOffscreen(0);
        }
        // The random number is drawn after the walk: had drawing used up numbers from the shared
        // sequence, this one would differ even with equal positions.
        return std::pair{walker->Position(), Random::Range(0, 1000000)};
    };
    EXPECT_EQ(walk(false), walk(true));
}
