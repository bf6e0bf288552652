/*
 * Compares where boxes, rows, grids and text end up with places worked out by hand. Most tests
 * show a few nodes and check their edges in canvas units, counted from the bottom left corner;
 * some then move a node or resize the window to see what the next layout keeps.
 */
#include "engine/ui/interface_test.h"
#include "engine/ui/text.h"

namespace {

using LayoutTest = InterfaceTest;

/// Left, bottom, right and top, in the units of the unresized canvas.
testing::AssertionResult LiesAt(std::string_view name, Rect expected) {
    const Rect pixels = Scenes::FindNode(name)->Get<UiRect>()->ScreenBounds();
    // Two units make one pixel at the size that Show sets, so this holds only while the window's
    // scale is unchanged.
    const Rect units{pixels.min * 2, pixels.max * 2};
    if (Distance(units.min, expected.min) + Distance(units.max, expected.max) < 0.1f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{} lies at {} {} {} {}", name, units.min.x, units.min.y,
                                                      units.max.x, units.max.y);
}

}  // namespace

TEST_F(LayoutTest, PlacesByEdgesLengthsAndParts) {
    // Distances from an edge place the box's edge whatever its pivot: right 20 ends at 1900. Parts
    // of `down` count from the top, so the upper quarter spans 810 to 1080 and the inset of 10
    // makes it 820 to 1070.
    const std::pair<const char*, Rect> cases[] = {
        {"{}", {{0, 0}, {1920, 1080}}},
        {"{size: [200, 100], x: 10}", {{870, 490}, {1070, 590}}},
        {"{right: 20, top: 30, size: 100, pivot: [0, 0]}", {{1800, 950}, {1900, 1050}}},
        {"{left: 10, right: 30, size: 100, bottom: 0, pivot: [1, 1]}", {{10, 0}, {1890, 100}}},
        {"{across: [0.5, 1], down: [0, 0.25], inset: 10}", {{970, 820}, {1910, 1070}}},
    };
    for (const auto& [placement, expected] : cases) {
        Show(fmt::format("{{name: Box, UiRect: {}}}", placement));
        EXPECT_TRUE(LiesAt("Box", expected)) << placement;
    }
}

TEST_F(LayoutTest, APositionWrittenInPixelsHoldsAndThenFollowsItsAnchor) {
    Show("{name: Box, UiRect: {right: 0, bottom: 0, size: 100}}");
    Scenes::FindNode("Box")->SetPosition({860, 100, 0});
    Step();
    // The pixels (860, 100) are (1720, 200) in units, and the anchor is the corner at (1920, 0),
    // hence (-200, 200).
    EXPECT_EQ(On<UiRect>("Box")->AnchoredPosition(), (Vec2{-200, 200}));

    Resize(1260, 540);
    Step();
    // The window grew by 300 pixels in width alone, so the scale stays and the box follows its
    // right edge from 860 to 1160.
    EXPECT_EQ(Scenes::FindNode("Box")->Position().XY(), (Vec2{1160, 100}));
    Instantiate(Scenes::FindNode("Box"), Scenes::FindNode("Canvas"));
    EXPECT_EQ(MiddleOf("Box(Clone)"), MiddleOf("Box"));
}

TEST_F(LayoutTest, ARowSharesSpareRoomSkipsHiddenChildrenAndLetsThemBeShaken) {
    Show(
        R"({name: Row, UiRect: {left: 0, bottom: 0, size: [1000, 100]}, RowLayout: {spacing: 10, padding: 20}, children: [
               {name: Fixed, UiRect: {size: [140, 20]}}, {name: Hidden, active: false},
               {name: One}, {name: Three, UiRect: {grow: 3}}]})");
    EXPECT_TRUE(LiesAt("Fixed", {{20, 40}, {160, 60}}));
    // Of 1000 units the padding takes 40, the two gaps 20 and Fixed 140. The 800 left are shared
    // one to three: 200 for One and 600 for Three. Hidden takes neither room nor a gap.
    EXPECT_TRUE(LiesAt("One", {{170, 20}, {370, 80}}));
    EXPECT_TRUE(LiesAt("Three", {{380, 20}, {980, 80}}));

    Scenes::FindNode("Fixed")->SetLocalPosition(Scenes::FindNode("Fixed")->LocalPosition() + Vec3::Up * 5);
    Step(2);
    // The shift outlasts two frames of layout, so a shaken child is not pulled back.
    EXPECT_TRUE(LiesAt("Fixed", {{20, 45}, {160, 65}}));
}

TEST_F(LayoutTest, AFittedGridGrowsFromItsPinnedEdge) {
    Show(R"({name: Grid, UiRect: {left: 0, top: 0, size: [330, 1]}, SizeFitter: Height,
             GridLayout: {cell: [100, 50], spacing: 10, align: TopLeft}, children: [{name: Cell$number, repeat: 4}]})");
    // Three cells and two gaps need 320 of the 330 units, so the fourth starts a second row. The
    // height becomes 50 + 10 + 50 = 110, measured down from the pinned top at 1080.
    EXPECT_TRUE(LiesAt("Grid", {{0, 970}, {330, 1080}}));
    EXPECT_TRUE(LiesAt("Cell4", {{0, 970}, {100, 1020}}));
}

TEST_F(LayoutTest, AFittedRowCanBeKeptAsWideAsItsFrame) {
    // Two cells need 410 and are widened to the frame's 1000; six need 6 * 200 + 5 * 10 = 1250 and
    // may stick out.
    for (const auto& [cells, width] : {std::pair{2, 1000.0f}, {6, 1250.0f}}) {
        Show(fmt::format(R"({{name: Frame, UiRect: {{left: 0, bottom: 0, size: [1000, 100]}}, children: [
            {{name: Row, UiRect: {{left: 0, width: 1}}, RowLayout: {{spacing: 10}},
              SizeFitter: {{fits: Width, atLeastParent: true}},
              children: [{{name: Cell$number, UiRect: {{size: [200, 50]}}, repeat: {}}}]}}]}})",
                         cells));
        EXPECT_NEAR(On<UiRect>("Row")->Size().x, width, 0.1f) << cells;
    }
}

TEST_F(LayoutTest, TextWrapsBetweenWordsAndShrinksToFit) {
    Show("{name: Words, Text: {text: 'Hold <color=amber>the</color> <line> ∞', size: 40}}");
    const Ref<Text> text = On<Text>("Words");
    // The colour tag is taken out as markup, while the unknown `<line>` stays as text.
    EXPECT_EQ(text->Plain(), "Hold the <line> ∞");
    EXPECT_FLOAT_EQ(text->PreferredHeight(text->PreferredWidth()), 48);
    // One unit less than the text needs forces a second line, which doubles the height of 48.
    EXPECT_FLOAT_EQ(text->PreferredHeight(text->PreferredWidth() - 1), 96);

    // Too narrow for one line and, at 44, too low even for a single line of full size, so the text
    // has to shrink to fit.
    const Rect narrow{{}, {text->PreferredWidth() * 0.7f, 44}};
    EXPECT_LE(text->InkArea(narrow).Width(), narrow.Width());
    EXPECT_LE(text->InkArea(narrow).Height(), narrow.Height());
}
