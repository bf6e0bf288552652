/*
 * Checks two widgets in small scenes of their own, without the game's menu: a button that shakes
 * and must return to its place, and a health bar that must not run past its list of pictures.
 */
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "game/ui/widgets/progress_bar.h"
#include "game/ui/widgets/shake_button_anim.h"
#include "support/engine_test.h"

namespace {

using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, AShakingButtonEndsWhereItRested) {
    LoadScene("[{use: ui/Canvas, children: [{name: Claim, UiRect: {size: 80, y: 100}, ShakeButtonAnim: {}}]}]");
    const auto button = Scenes::FindNode("Claim");
    On<ShakeButtonAnim>("Claim")->StartAnim();
    // This moment falls within a shake, about 5 units below the rest at 100, so stopping has a
    // real offset to undo.
    Wait(12.5);
    EXPECT_NEAR(button->LocalPosition().y, 95, 1);
    On<ShakeButtonAnim>("Claim")->StopAnim();
    Wait(2);
    EXPECT_NEAR(button->LocalPosition().y, 100, 1e-3);
    EXPECT_NEAR(button->LocalScale().x, 1, 1e-3);
}

TEST_F(WidgetsTest, AHealthBarOfFewPicturesStaysWithinThem) {
    LoadScene(R"(
- name: Bar
  Animator: {graph: {states: {Idle: {}}}}
  ProgressBar: {healthSprites: [{icon: heart}, {icon: star}, {icon: coin}, {icon: flag}, {icon: lock}]}
  children: [{name: BarNextImage, Image: {}}, {name: BarCurrentImage, Image: {}}]
)");
    const auto bar = On<ProgressBar>("Bar");
    bar->HealthValue(40);
    EXPECT_EQ(On<Image>("BarNextImage")->picture, bar->healthSprites.at(1));
    // Six calls outnumber the five pictures, so an index that grew with each call would pass 4,
    // the last valid one. The bar must stay on the last picture instead.
    for (int32_t step = 0; step < 6; ++step) bar->FinishedAnim();
    EXPECT_EQ(On<Image>("BarCurrentImage")->picture, bar->healthSprites.back());
}

}  // namespace
