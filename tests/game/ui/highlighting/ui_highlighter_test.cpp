/*
 * Checks the highlighter, which darkens the screen with a mask and lays copies of chosen elements
 * over it, and the hider, which makes a group of elements transparent and restores them. The
 * highlighter's tests use one small menu and count taps through a callback. Copies are found by
 * their node name with the suffix (Clone), and a few steps pass before they are looked up.
 */
#include "game/ui/highlighting/ui_highlighter.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/highlighting/ui_hider.h"
#include "support/engine_test.h"

namespace {

class UIHighlighterTest : public EngineTest {
protected:
    // Play's own action activates the Played node, so that node staying inactive shows that a tap
    // on the copy did not run the original's action.
    void SetUp() override {
        LoadScene(R"yaml(
- {name: Highlights, use: tutorial/Highlighter}
- name: Menu
  use: ui/Canvas
  children:
    - {name: Play, use: ui/Button, with: {text: Play, onClick: "Played:SetActive(true)"}, UiRect: {left: 40, size: [300, 84]}}
    - {name: Picture, UiRect: {right: 40, size: [200, 200]}, Image: {color: amber}}
- {name: Played, active: false})yaml");
    }

    static Ref<Button> Mask() { return On<Button>("BlackMask"); }
    static Ref<Button> PlayCopy() { return On<Button>("Play(Clone)"); }

    int32_t taps = 0;
};

TEST_F(UIHighlighterTest, EachTapRunsTheStepOnceAndTheOriginalDoesNothing) {
    const auto highlighter = UIHighlighter::Instance();
    const auto count = [this] { ++taps; };
    // The false keeps the highlight open after a tap, which lets the test tap both the copy and
    // the mask; the 0 is the delay in seconds.
    highlighter->HighlightObject({Scenes::FindNode("Play"), Scenes::FindNode("Picture")}, false, count, 0);
    Step(3);
    ASSERT_TRUE(Scenes::FindNode("Play(Clone)"));
    EXPECT_TRUE(Scenes::FindNode("BlackMask")->IsActive());
    // The copy lies where the original is, at its size.
    EXPECT_EQ(Scenes::FindNode("Play(Clone)")->Position(), Scenes::FindNode("Play")->Position());
    EXPECT_EQ(UiRect::Of(Scenes::FindNode("Play(Clone)"))->Size(), UiRect::Of(Scenes::FindNode("Play"))->Size());

    // The picture is no control, so every button over the mask takes its taps: each must be bound only once.
    PlayCopy()->Click();
    EXPECT_EQ(taps, 1);
    Mask()->Click();
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(Scenes::FindNode("Played")->IsActiveSelf()) << "the copy did the original's work";

    // Closing unbinds the mask, so the next step's tap is not also the last one's.
    highlighter->CloseHighlights();
    // The copies are looked up only after a step, which gives their removal time to take effect.
    Step();
    EXPECT_FALSE(Scenes::FindNode("BlackMask")->IsActive());
    EXPECT_TRUE(highlighter->highlightedImages.empty());
    EXPECT_FALSE(Scenes::FindNode("Play(Clone)"));
    highlighter->HighlightObject(Scenes::FindNode("Picture"), false, count, 0);
    Step(3);
    // Two taps are counted so far. An action still bound from the first highlight would make this
    // one count twice and give 4.
    Mask()->Click();
    EXPECT_EQ(taps, 3);
}

TEST_F(UIHighlighterTest, TheTapThatClosesStillRunsItsAction) {
    // Here the true makes the tap itself close the highlight. The action must run once all the
    // same, although the copy that was tapped goes away.
    UIHighlighter::Instance()->HighlightObject(
        Scenes::FindNode("Play"), true, [this] { ++taps; }, 0);
    Step(3);
    PlayCopy()->Click();
    Step();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(Scenes::FindNode("Play(Clone)"));
    EXPECT_FALSE(Scenes::FindNode("BlackMask")->IsActive());
}

TEST_F(UIHighlighterTest, ADelayedCopyComesLaterAndOneCloseRemovesBoth) {
    const auto highlighter = UIHighlighter::Instance();
    // An empty action is allowed: these highlights only show something.
    highlighter->HighlightObject(Scenes::FindNode("Play"), false, {}, 0);
    highlighter->HighlightObject(Scenes::FindNode("Picture"), false, {}, 1);
    Step(3);
    EXPECT_TRUE(Scenes::FindNode("Play(Clone)"));
    EXPECT_FALSE(Scenes::FindNode("Picture(Clone)"));
    // Together with the steps above this passes the picture's delay of 1 s. The play button's copy
    // has been up since the start, and one close must remove both.
    Wait(1.2);
    EXPECT_TRUE(Scenes::FindNode("Picture(Clone)"));
    highlighter->CloseHighlights();
    Step();
    EXPECT_FALSE(Scenes::FindNode("Play(Clone)"));
    EXPECT_FALSE(Scenes::FindNode("Picture(Clone)"));
}

TEST_F(UIHighlighterTest, TheWindowMovesAndComesBack) {
    const auto highlighter = UIHighlighter::Instance();
    // Kept as a local position, since the mask is moved by its screen position and must return to
    // its place under its parent.
    const Vec3 resting = Scenes::FindNode("BlackMask")->LocalPosition();
    // The first pair becomes the mask's scale and the second its position, each with a z of 0. The
    // third pair must show in neither.
    highlighter->MaskCutOut({3, 2}, {500, 300}, {99, 99});
    EXPECT_EQ(Scenes::FindNode("BlackMask")->Position(), Vec3(500, 300, 0));
    EXPECT_EQ(Scenes::FindNode("BlackMask")->LocalScale(), Vec3(3, 2, 0));
    highlighter->ResetCutOut();
    EXPECT_EQ(Scenes::FindNode("BlackMask")->LocalPosition(), resting);
    EXPECT_EQ(Scenes::FindNode("BlackMask")->LocalScale(), Vec3(1, 1, 0));
}

class UiHiderTest : public EngineTest {};

// The three alphas differ, so restoring one common value to all of them would be noticed.
TEST_F(UiHiderTest, UnhidingGivesEachElementItsOwnAlphaAndLeavesTheIgnoredOne) {
    LoadScene(R"(
- name: Hud
  UiHider: {}
  children:
    - {name: Half, Image: {color: [1, 1, 1, 0.5]}}
    - {name: Kept, Image: {color: [1, 1, 1, 0.8]}}
    - {name: Words, Text: {text: Hi, color: [1, 1, 1, 0.25]}})");
    const auto hider = On<UiHider>("Hud");
    hider->Hide(Scenes::FindNode("Kept"));
    EXPECT_EQ(On<Image>("Half")->color.a, 0);
    EXPECT_EQ(On<Text>("Words")->color.a, 0);
    EXPECT_EQ(On<Image>("Kept")->color.a, 0.8f);
    // A second hide must not save the zeros over the alphas to come back to.
    hider->Hide(Scenes::FindNode("Kept"));
    hider->UnHide(Scenes::FindNode("Kept"));
    EXPECT_EQ(On<Image>("Half")->color.a, 0.5f);
    EXPECT_EQ(On<Image>("Kept")->color.a, 0.8f);
    EXPECT_EQ(On<Text>("Words")->color.a, 0.25f);
}

}  // namespace
