#include "engine/render/gpu/draw_list.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace {

/// A view from the origin along +z, and one triangle to copy ahead of it.
struct Copies {
    Copies() { mesh.AddFace(std::array{Vec3{0, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 0, 0}}, {}); }

    /// Each copy stands at its distance and is tinted by it, so that its rows can be told apart.
    void Add(DrawList& list, float distance, Blend blend) const {
        const Affine placement = Affine::From({0, 0, distance}, Rotation::Identity, Vec3::One);
        list.AddMesh(MeshDraw::Of(mesh, placement), {.tint = {distance, 0, 0, 1}, .blend = blend}, false);
    }

    Mesh mesh;
    CameraView view{{}, Rotation::Identity, {}, {1280, 720}};
};

std::vector<float> TintsOf(const DrawList::Batch& batch) {
    std::vector<float> tints;
    for (size_t row = 0; row < batch.rows.size(); row += batch.stride) tints.push_back(batch.rows[row][0]);
    return tints;
}

}  // namespace

// Copies of one mesh are drawn in one call, so they are ordered within it as batches are: solids from near to far,
// which lets the driver skip what they hide, and what blends from far to near. Each copy's rows go with it.
TEST(DrawListTest, TheCopiesOfABatchAreOrderedByDistanceWithTheirRows) {
    const Copies field;
    DrawList list(field.view);
    for (const float distance : {30.0f, 5.0f, 60.0f, 12.0f}) {
        field.Add(list, distance, Blend::Opaque);
        field.Add(list, distance, Blend::Alpha);
    }
    list.Sort();
    ASSERT_EQ(list.solids.size(), 1u);
    ASSERT_EQ(list.blended.size(), 1u);
    EXPECT_EQ(TintsOf(list.solids[0]), (std::vector<float>{5, 12, 30, 60}));
    EXPECT_EQ(TintsOf(list.blended[0]), (std::vector<float>{60, 30, 12, 5}));
    EXPECT_EQ(list.solids[0].rows.size(), 4u * list.solids[0].stride);
}
