#include "engine/render/frame.h"
#include "engine/render/gpu/device.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

class ShadowsTest : public EngineTest {};

// What has stood still for a while casts a shadow that is kept from frame to frame. Once it moves, the kept shadows
// are drawn again without it, so that its shadow goes with it and none is left behind.
TEST_F(ShadowsTest, AKeptShadowGoesWithWhatMoves) {
    Device::OpenOffscreen();
    LoadScene(R"(
- {use: places/parts/Land, with: {ground: Range, light: Morning}}
- {name: Eye, position: [0, 5, 14], rotation: [35, 0, 0], Camera: {fieldOfView: 50, clearMode: Sky}}
- {name: Barrel, position: [0, 0, 20], MeshRenderer: {model: props/Barrel}, OnGround: {}}
)");
    const auto draw = [](int32_t frames) {
        std::vector<uint8_t> pixels;
        for (int32_t i = 0; i < frames; ++i) pixels = Frame::DrawOffscreen(0).pixels;
        return pixels;
    };
    const std::vector<uint8_t> still = draw(100);
    Scenes::FindNode("Barrel")->SetLocalPosition({2, 0, 20});
    const std::vector<uint8_t> moved = draw(1);
    EXPECT_NE(moved, still);
    EXPECT_EQ(moved, draw(100)) << "the shadow it cast where it stood was kept";
}
