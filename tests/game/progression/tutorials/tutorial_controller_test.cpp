/*
 * Takes TutorialController through its five timed hints and the ways a hint can end: a tap on the
 * mask, the power-up's use and the battle's end. A hint that comes up slows the world and pauses
 * the count towards the next; closing it undoes both. Since the count restarts from there, the
 * tests alternate a wait of just over a second with a tap.
 */
#include "game/progression/tutorials/tutorial_controller.h"

#include "engine/ui/controls/button.h"
#include "game/battle/flow/level_manager.h"
#include "support/engine_test.h"

namespace {

/// Five hints a second apart, each of which switches on a node of its own when it is due.
class TutorialControllerTest : public EngineTest {
protected:
    void SetUp() override {
        // The hints share one Card, so the DueN nodes tell which of them has come due. Only the
        // fifth switches the Card on itself.
        LoadScene(R"yaml(
- name: Hints
  use: tutorial/Highlighter
  TutorialController:
    moveAround: {time: 1, highlightObjects: [Card], executeEvent: "Due0:SetActive(true)"}
    haventShoot: {time: 1, highlightObjects: [Card], executeEvent: "Due1:SetActive(true)"}
    haventZoomed: {time: 1, highlightObjects: [Card], executeEvent: "Due2:SetActive(true)"}
    haventReloaded: {time: 1, highlightObjects: [Card], executeEvent: "Due3:SetActive(true)"}
    clickPowerUp: {time: 1, enableObjects: [Card], highlightObjects: [Card], executeEvent: "Due4:SetActive(true)"}
  children:
    - {name: Card, active: false, UiRect: {size: 300}, Image: {color: panel}}
- {name: Due$index, repeat: 5, active: false})yaml");
        tutorial = TutorialController::Instance();
    }

    static bool WasDue(int32_t hint) { return Scenes::FindNode(fmt::format("Due{}", hint))->IsActiveSelf(); }
    static bool IsMaskUp() { return Scenes::FindNode("BlackMask")->IsActive(); }
    /// Taps the mask, which every hint here is closed by.
    void TapHint() {
        Step(2);
        On<Button>("BlackMask")->Click();
        Step();
    }

    Ref<TutorialController> tutorial;
};

TEST_F(TutorialControllerTest, AHintUpSlowsTheWorldUntilTappedAndOneAlreadyDoneOnlyRaisesItsEvent) {
    Wait(1.1);
    EXPECT_TRUE(WasDue(0));
    EXPECT_EQ(Time::Scale(), 0.05f);
    // Without this pause the second hint would come due while the first is still on screen.
    EXPECT_TRUE(tutorial->CountingPaused);
    EXPECT_TRUE(IsMaskUp());
    Wait(2);
    EXPECT_FALSE(WasDue(1)) << "the counting waits for the tap";
    TapHint();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsMaskUp());

    // Shooting before the second hint is due makes it needless: its event is still raised, but no
    // mask, slowdown or pause follows.
    tutorial->SetDidShoot(true);
    Wait(1.1);
    EXPECT_TRUE(WasDue(1));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsMaskUp());
    EXPECT_FALSE(tutorial->CountingPaused);
}

TEST_F(TutorialControllerTest, OnlyThePowerUpHintsOwnPressResumesTheWorld) {
    // Gets hints 0 to 3 out of the way, leaving the power-up hint as the next.
    for (int32_t hint = 0; hint < 4; ++hint) {
        Wait(1.1);
        TapHint();
    }
    Wait(1.1);
    ASSERT_TRUE(WasDue(4));
    EXPECT_TRUE(Scenes::FindNode("Card")->IsActiveSelf());
    tutorial->UsedPowerup();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Scenes::FindNode("Card")->IsActiveSelf());

    // A later power-up that slows time keeps its slow motion.
    Time::SetScale(0.3f);
    tutorial->UsedPowerup();
    EXPECT_EQ(Time::Scale(), 0.3f);
    // The scale is static state, so it is put back before the test ends.
    Time::SetScale(1);
}

TEST_F(TutorialControllerTest, TheBattlesEndPutsTheHintUpAwayAndNoOtherComes) {
    Wait(1.1);
    ASSERT_TRUE(IsMaskUp());
    Managers::LevelManager::BattleOver->Raise();
    EXPECT_FALSE(IsMaskUp());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(tutorial->CountingPaused);
    // Long enough for the four remaining hints at a second each, had the count gone on.
    Wait(5);
    EXPECT_FALSE(WasDue(1));
    EXPECT_FALSE(IsMaskUp());
}

TEST_F(TutorialControllerTest, TheNextHintCanBeBroughtForwardButNotPastTheLast) {
    // Cuts the first hint's wait from 1 s to 0.3 s, so it is due within the 0.4 s below.
    tutorial->SetTimeRemainingToNextTutCom(0.3f);
    Wait(0.4);
    EXPECT_TRUE(WasDue(0));
    // The first hint is already up, so each round closes one and waits for the next; the fifth tap
    // leaves the index at 5, one past the last hint.
    for (int32_t hint = 0; hint < 5; ++hint) {
        TapHint();
        Wait(1.1);
    }
    EXPECT_EQ(tutorial->curTutComIndex, 5);
    // With no hint left at index 5, neither call may touch a hint or move the index.
    tutorial->SetTimeRemainingToNextTutCom(2);
    tutorial->DisableTutorials();
    Wait(2);
    EXPECT_EQ(tutorial->curTutComIndex, 5);
}

}  // namespace
