#include "engine/render/gpu/studio.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/world_painter.h"
#include "engine/render/models/model.h"
#include "support/engine_test.h"

class StudioTest : public EngineTest {};

// A portrait is drawn once and kept: the frame in which the interface first asks for it is not the dearer for it.
TEST_F(StudioTest, APortraitLeavesTheFramesCostAsItWas) {
    Device::OpenOffscreen();
    const Mesh& mesh = *Assets::Load<Model>("models/props/Barrel")->Bake()->mesh;
    const gl::Texture portrait(64, 64);
    WorldPainter::Instance().cost = {.mainPass = {.triangles = 1234, .drawCalls = 5}};
    Studio::Portray(mesh, {0, 30, 0}, 1, std::nullopt, portrait);
    EXPECT_EQ(WorldPainter::Instance().cost.mainPass.triangles, 1234);
    EXPECT_EQ(WorldPainter::Instance().cost.mainPass.drawCalls, 5);
    EXPECT_EQ(WorldPainter::Instance().cost.shadowPass.triangles, 0);
}
