/*
 * Checks what the developer displays draw: a graph's vertical scale and dots, a graph that follows
 * another, and the frame-rate label. The fixture places Live and Plan on one canvas with Plan
 * following Live, so values added to Live change what Plan shows.
 */
#include "game/devtools/graphs/window_graph.h"

#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace {

class WindowGraphTest : public EngineTest {
protected:
    WindowGraphTest() {
        LoadScene(R"(
- use: ui/Canvas
  children:
    - {name: Live, use: devtools/Graph}
    - {name: Plan, use: devtools/Graph, with: {follows: Live}})");
    }
    static Ref<Window_Graph> Graph(std::string_view name) { return On<Window_Graph>(name); }
    static int32_t Dots(std::string_view name) {
        int32_t dots = 0;
        // Dots of an earlier drawing can still be children while they wait to be destroyed, so
        // they are left out of the count.
        for (const Ref<SceneNode>& node : Scenes::FindNode(name)->FindDescendant("graphContainer")->Children())
            dots += node->Name() == "Dot" && !node->IsBeingDestroyed();
        return dots;
    }
};

TEST_F(WindowGraphTest, TheScaleLeavesRoomAroundTheValues) {
    const Ref<Window_Graph> live = Graph("Live");
    live->startYScaleAtZero = false;
    live->ShowGraph({5, 5, 5}, nullptr, 0);
    EXPECT_EQ(std::pair(live->MinY(), live->MaxY()), std::pair(4.0f, 6.0f)) << "equal values get one unit each way";
    live->ShowGraph({10, 20, 30, 40}, nullptr, 0);
    // The margin is a fifth of the span: 40 - 10 = 30 gives 6, hence 4 to 46.
    EXPECT_EQ(std::pair(live->MinY(), live->MaxY()), std::pair(4.0f, 46.0f));
    live->startYScaleAtZero = true;
    live->ShowGraph({10, 20, 30, 40}, nullptr, 2);
    // Just 30 and 40 are in view, so the margin is 2; all four values would give 46.
    EXPECT_EQ(std::pair(live->MinY(), live->MaxY()), std::pair(0.0f, 42.0f)) << "the last values shown set it";
    Step();
    EXPECT_EQ(Dots("Live"), 2);
}

TEST_F(WindowGraphTest, AFollowerDrawsAsManyValuesAsItsLeaderOnTheLeadersScale) {
    const Ref<Window_Graph> plan = Graph("Plan");
    plan->ShowGraph({40, 35, 30, 25, 20}, nullptr, 0);
    for (const int32_t count : {42, 39, 0}) Graph("Live")->AddValue(count);
    Step();
    EXPECT_EQ(Dots("Plan"), 3);
    EXPECT_EQ(Dots("Live"), 3);
    EXPECT_EQ(plan->MaxY(), Graph("Live")->MaxY());
    EXPECT_EQ(Graph("Live")->Values().back(), 0);
}

using DisplaysTest = EngineTest;

TEST_F(DisplaysTest, TheFrameRateSettlesOnTheFramesPace) {
    LoadScene("- {use: ui/Canvas, children: [{name: Rate, use: ui/Label, FPSDisplayer: {}}]}");
    Wait(5);
    EXPECT_EQ(On<Text>("Rate")->text, "60 fps (16.7 ms)");
}

}  // namespace
