#include "engine/render/gpu/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

/// A post 2.5 m high, with a cap that moves, whose far look drops the bevel of its shaft: 44 + 12 triangles near,
/// 12 + 12 far. From a view of 50 degrees it fills 100 pixels of 1080 at 29 m; through one of 25 degrees, as through a
/// gun's sights, at 61 m.
class FarLookTest : public EngineTest {
protected:
    void SetUp() override {
        AddContent("models/Post", R"(
farBelow: 100
pieces:
  - name: Shaft
    pivot: [0, 0, 0]
    shapes:
      - {box: [0.5, 2, 0.5], at: [0, 1, 0], bevel: 0.05, unless: far}
      - {box: [0.5, 2, 0.5], at: [0, 1, 0], only: far}
    pieces: [{name: Cap, pivot: [0, 2, 0], shapes: [{box: 0.5, at: [0, 2.25, 0]}]}])");
        LoadScene("- {name: Post, MeshRenderer: {model: Post}}");
    }

    /// What the post, moved that far ahead, gives a view from the origin.
    static DrawList::Batch DrawnAt(float distance, float fieldOfView) {
        const Ref<SceneNode> post = Scenes::FindNode("Post");
        post->SetPosition({0, 0, distance});
        DrawList list(CameraView({0, 1, 0}, Rotation::Identity, {.fieldOfView = fieldOfView}, {1920, 1080}));
        post->Get<MeshRenderer>()->Submit(list);
        EXPECT_EQ(list.solids.size(), 1u);
        return list.solids.empty() ? DrawList::Batch{} : list.solids.front();
    }
    static int32_t TrianglesAt(float distance, float fieldOfView) {
        return DrawnAt(distance, fieldOfView).indexCount / 3;
    }
};

TEST_F(FarLookTest, AModelSmallInTheViewTakesItsFarLookAndANarrowLensBringsTheNearOneBack) {
    EXPECT_EQ(TrianglesAt(10, 50), 56);
    EXPECT_EQ(TrianglesAt(27, 50), 56);
    EXPECT_EQ(TrianglesAt(31, 50), 24);
    EXPECT_EQ(TrianglesAt(40, 50), 24);
    EXPECT_EQ(TrianglesAt(40, 25), 56);
    EXPECT_EQ(TrianglesAt(65, 25), 24);
}

// The far look has the near one's pieces, so the nodes that move those move it alike.
TEST_F(FarLookTest, TheFarLookIsPlacedPieceByPieceAsTheNearOne) {
    Scenes::FindNode("Cap")->SetLocalPosition({0.3f, 2.2f, 0});
    const DrawList::Batch near = DrawnAt(40, 25), far = DrawnAt(40, 50);
    ASSERT_NE(near.mesh, far.mesh);
    EXPECT_EQ(near.rows, far.rows);
}

}  // namespace
