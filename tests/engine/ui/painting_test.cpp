/*
 * Checks the geometry that the UI painter emits, without looking at any rendered picture. Paint
 * shows a node description, paints it into a fresh mesh through the fixture's glyph atlas and
 * returns that mesh; the tests then measure its area or count its batches. The atlas lasts for a
 * whole test, so glyphs stay in it between calls to Paint.
 */
#include "engine/ui/interface_test.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/ui_view.h"

namespace {

class PaintingTest : public InterfaceTest {
protected:
    UiMesh Paint(std::string_view nodes) {
        Show(nodes);
        UiMesh mesh;
        Painter painter(mesh, atlas);
        UiView::OfScreen().Paint(painter);
        return mesh;
    }

    GlyphAtlas atlas;
};

/// The painted area in pixels, weighed by opacity.
float Coverage(const UiMesh& mesh) {
    // The length of the cross product gives twice a triangle's area whichever way it winds, so
    // mirrored shapes count as positive. Overlapping triangles are summed twice, and whatever a
    // mask hides must already be cut from the mesh or transparent.
    float sum = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t offset) { return mesh.vertices[mesh.indices[i + offset]]; };
        const float area =
            Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position).Length() / 2;
        sum += area * (corner(0).color.a + corner(1).color.a + corner(2).color.a) / 3;
    }
    return sum;
}

}  // namespace

TEST_F(PaintingTest, FillsMasksAndGroupsCoverWhatTheyShould) {
    // Nested groups multiply their opacity, 0.5 * 0.5 = 0.25, and fill amounts outside 0 to 1 act
    // as the nearer end: -2 paints nothing, 7 the whole box.
    const std::pair<const char*, float> shares[] = {
        {"Image: {}", 1},
        {"Image: {radius: 999}", Pi / 4},
        {"Image: {fill: Left, fillAmount: 0.3}", 0.3f},
        {"Image: {fill: Anticlockwise, fillAmount: 0.625}", 0.625f},
        {"Image: {fill: Up, fillAmount: -2}", 0},
        {"Image: {fill: Clockwise, fillAmount: 7}", 1},
        {"CanvasGroup: 0.5, children: [{name: Inner, CanvasGroup: 0.5, Image: {}}]", 0.25f},
        {"Mask: {}, scale: [-1, 1, 0], children: [{name: Inner, UiRect: {x: 300}, Image: {}}]", 0.25f},
    };
    for (const auto& [keys, share] : shares) {
        const UiMesh mesh = Paint(fmt::format("{{name: Box, UiRect: {{size: 400}}, {}}}", keys));
        // A box of size 400 covers 200 by 200 pixels here, hence the divisor.
        EXPECT_NEAR(Coverage(mesh) / (200 * 200), share, 0.005f) << keys;
    }
}

TEST_F(PaintingTest, ShapesTextAndIconsShareOneDrawCall) {
    EXPECT_EQ(Paint("{name: B, repeat: 20, use: ui/Button, with: {text: Fire, icon: fire, key: P}}").batches.size(),
              1u);
}

TEST_F(PaintingTest, AFullAtlasSaysSoAndWorksAgainOnceCleared) {
    constexpr uint32_t SomeGlyph = 40;
    // Each new size is a new key and so takes fresh room, until the atlas is full; the limit of
    // 2000 ends the test if that never happens.
    for (int size = 1000; !atlas.IsFull(); ++size) {
        ASSERT_LT(size, 2000);
        const AtlasGlyph glyph = atlas.Find({FontStyle::Bold, SomeGlyph, size, 0});
        ASSERT_LE(std::max(glyph.x + glyph.width, glyph.y + glyph.height), GlyphAtlas::Side);
    }
    atlas.Clear();
    EXPECT_GT(atlas.Find({FontStyle::Bold, SomeGlyph, 1000, 0}).width, 0);
}
