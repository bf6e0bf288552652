/*
 * Walks agents over a small farm and checks the paths they are given. The tests take their heights
 * from physics rays, so agents and goals stand on the same colliders that the navigation has to
 * agree with. Time passes only through Step, Wait and WaitUntil, and the last test depends on
 * exactly where a frame ends.
 */
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

// The house stands across the straight way along x = 0, and the walls to either side of it. Its
// box is 7 high around y = 2, so the roof lies at 5.5.
constexpr std::string_view Farm = R"(
- {name: Surface, NavigationSurface: {size: [80, 30, 80]}}
- name: Ground
  Ground: {plan: {size: 72, center: [0, 0], bumps: [{height: 0.7, size: 9}], features: [{at: [3, 16], radius: 3, raise: 3, blend: 12}]}}
  MeshCollider: {}
- {name: House, position: [0, 2, -6], rotation: [0, 20, 0], BoxCollider: {size: [10, 7, 6]}}
- {name: Wall, position: [-12, 0, 0], repeat: {count: 2, step: [24, 0, 0]}, BoxCollider: {size: [9, 4, 0.6]}}
)";

// Gives the topmost collider under a height of 20, which over the house is the roof and not the
// ground. A ray that meets nothing throws, through value().
Vec3 OnGround(float x, float z) { return Physics::Raycast({x, 20, z}, Vec3::Down).value().point; }

Ref<NavigationAgent> AddAgent(Vec3 position) {
    const Ref<SceneNode> node = SceneNode::Create("Soldier");
    // Placed before the agent is added, so that the agent starts out from here.
    node->SetPosition(position);
    return node->Add<NavigationAgent>();
}

}  // namespace

class NavigationTest : public EngineTest {};

TEST_F(NavigationTest, FiftySoldiersAllReachPointsCloseTogether) {
    for (const int32_t rate : {30, 60}) {
        framesPerSecond = rate;
        LoadScene(Farm, fmt::format("Farm{}", rate));
        std::vector<std::pair<Ref<NavigationAgent>, Vec3>> soldiers;
        for (int i = 0; i < 50; ++i) {
            // Seven shares no factor with ten, so each ten soldiers take ten different columns and
            // no two share a goal. Soldier 13 starts at x = 1.5, z = -25 and goes to x = -3.2, z =
            // 14.8; his neighbours head for other columns, so their ways cross.
            const Vec3 goal = OnGround(i * 7 % 10 * 0.8f - 4, 14 + i / 10 * 0.8f);
            soldiers.emplace_back(AddAgent(OnGround(i % 25 * 1.5f - 18, -25 - i / 25 * 2.0f)), goal);
            ASSERT_TRUE(soldiers.back().first->SetDestination(goal));
        }
        float worstHeight = 0;
        // Also takes a measurement on each call, so the heights are sampled along the whole walk
        // and not just at its end. Both points share x and z, which leaves only the error in
        // height.
        const auto haveArrived = [&] {
            for (const auto& [agent, goal] : soldiers) {
                const Vec3 position = agent->Node()->Position();
                worstHeight = std::max(worstHeight, Distance(position, OnGround(position.x, position.z)));
            }
            return std::ranges::none_of(soldiers, [](auto& soldier) { return soldier.first->HasPath(); });
        };
        EXPECT_TRUE(WaitUntil(haveArrived, 25));
        EXPECT_LT(worstHeight, 0.02);
        for (const auto& [agent, goal] : soldiers) {
            EXPECT_LT(Distance(agent->Node()->Position(), goal), 0.1);
            // Walking must leave the node's rotation alone.
            EXPECT_EQ(agent->Node()->LocalRotation(), Rotation::Identity);
        }
    }
}

TEST_F(NavigationTest, PathsGoRoundObstaclesOrAreRefused) {
    LoadScene(Farm);
    const NavigationPath path = Navigation::FindPath(OnGround(0, -20), OnGround(0, 2));
    EXPECT_EQ(path.status, NavigationPath::Status::Complete);
    // Two corners would be a straight line through the house.
    EXPECT_GT(path.corners.size(), 2u);
    const Vec3 roof = OnGround(0, -6);
    EXPECT_EQ(Navigation::FindPath(OnGround(0, -20), roof).status, NavigationPath::Status::Partial);
    // The middle of the house is 3 m from its nearest side, so a search radius of 2 cannot reach
    // the ground outside.
    EXPECT_FALSE(Navigation::NearestPoint(roof.WithY(0), 2)) << "the inside of a house is no island";

    const Ref<NavigationAgent> agent = AddAgent(OnGround(1, -20));
    // The surface is only 80 wide, so x = 500 lies far off it, both as a goal and, below, as the
    // start of a path.
    EXPECT_FALSE(agent->SetDestination({500, 0, 0}));
    EXPECT_FALSE(agent->SetPath(Navigation::FindPath({500, 0, 0}, {})));
    ASSERT_TRUE(agent->SetPath(path));
    EXPECT_GT(std::abs(agent->NextCorner().x), 3);
    EXPECT_TRUE(WaitUntil([&] { return Distance(agent->Node()->Position(), OnGround(0, 2)) < 0.05f; }, 12));
}

TEST_F(NavigationTest, OnlyAnEnabledAgentSnapsAndMoves) {
    LoadScene(Farm);
    const Vec3 ground = OnGround(20, -20), above = ground + Vec3::Up * 2;
    const Ref<NavigationAgent> agent = AddAgent(above);
    EXPECT_LT(Distance(agent->Node()->Position(), ground), 0.2);

    agent->SetEnabled(false);
    // Warp reports failure while the agent is off, yet the node still goes to the given point: it
    // is expected there, 2 m up, after the wait.
    EXPECT_FALSE(agent->Warp(above));
    EXPECT_FALSE(agent->SetDestination(OnGround(25, -20)));
    Wait(0.2);
    EXPECT_EQ(agent->Node()->Position(), above);

    agent->SetEnabled(true);
    ASSERT_TRUE(agent->SetDestination(OnGround(20, 20)));
    Wait(1);
    // The goal is 40 m off, so after one second the agent is still on its way at full speed.
    EXPECT_NEAR(agent->velocity.Length(), agent->speed, 0.4);
    agent->Halt();
    const Vec3 halted = agent->Node()->Position();
    Wait(0.5);
    EXPECT_LT(Distance(agent->Node()->Position(), halted), 0.01);
}

TEST_F(NavigationTest, TheSearchesOfAFrameShareItsBudgetAndTheNextFrameHasItAfresh) {
    LoadScene(Farm);
    const Vec3 from = OnGround(0, -20), to = OnGround(0, 2);
    const auto status = [&] { return Navigation::FindPath(from, to).status; };
    EXPECT_EQ(Navigation::PathfindingIterationsPerFrame(), std::numeric_limits<int32_t>::max());
    // Looks for the smallest budget that completes this path. The step before each try gives it a
    // whole frame's budget, so no try is short because of the last one.
    int32_t enough = 1;
    for (; enough < 1000; ++enough) {
        Navigation::SetPathfindingIterationsPerFrame(enough);
        Step();
        if (status() == NavigationPath::Status::Complete) break;
    }
    // More than 1 proves that a smaller budget failed, and less than 1000 that the loop ended by
    // finding a path and not by running out.
    ASSERT_GT(enough, 1);
    ASSERT_LT(enough, 1000);
    // Same frame as the search that ended the loop, which has left too little of the budget for
    // another.
    EXPECT_EQ(status(), NavigationPath::Status::Partial);
    Step();
    EXPECT_EQ(status(), NavigationPath::Status::Complete);
}
