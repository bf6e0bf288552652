/*
 * Runs the menu's second lesson from its first line to the saved completion flag.
 * MainMenuTutorialManager leads: its steps advance the dialogue, show the "next" button or
 * highlight a control, and a tap first completes a line still being typed. The nodes Opened and
 * Stepped stay off until an event switches them on, which shows whose handler a tap has reached.
 * The second test relaunches the game to see that completion was saved.
 */
#include "game/progression/tutorials/main_menu_tutorial_manager.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/progression/dialogue/dialogue_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "support/game_test.h"

namespace {

using Game::Levels::LevelProgressManager;

/// Part 2 of the menu's lessons with two steps: one by the "next" button, one by a tap on a highlighted button.
class MainMenuTutorialTest : public GameTest {
protected:
    void SetUp() override { LoadLesson(); }

    // Kept apart from SetUp because the relaunch test has to build the same scene again and take a
    // new reference to its manager.
    void LoadLesson() {
        AddContent("ScriptObjects/Lesson", R"(
is: DialogueData
_dialogues:
  - {skipMode: CallOnly, dialogueText: "These are your stars, soldier."}
  - {skipMode: CallOnly, dialogueText: "And this is the armory."})");
        // Opened is switched on by the Armory button's own click, Stepped by the completion of the
        // second step.
        LoadGameScene(R"yaml(
- {use: tutorial/Highlighter}
- {use: tutorial/Dialogue}
- name: Menu
  use: ui/Canvas
  children:
    - {name: Armory, use: ui/Button, with: {text: Armory, onClick: "Opened:SetActive(true)"}, UiRect: {left: 40, size: [300, 84]}}
    - {name: Next, active: false, use: ui/Button, with: {text: Next, onClick: MainMenuTutorialManager.NextStep}}
- {name: Opened, active: false}
- {name: Stepped, active: false}
- name: Lessons
  MainMenuTutorialManager:
    nextTutorialButton: Next
    part2DialougeData: ScriptObjects/Lesson
    mainMenuTutPart2:
      - {advanceDialogue: true, activateNextTutorialButton: true}
      - {advanceDialogue: true, objectsToHighlight: [Armory], onStepComplete: "Stepped:SetActive(true)"})yaml");
        lessons = MainMenuTutorialManager::Instance();
    }

    static std::string Said() { return On<Text>("Line")->text; }
    // Read from the level progress rather than from the lesson's manager, so a test can compare
    // the two.
    static int32_t PartTwoFlag() { return LevelProgressManager::Instance()->tutorialPart2Completed; }

    Ref<MainMenuTutorialManager> lessons;
};

TEST_F(MainMenuTutorialTest, ATapWhileTheLineTypesOnlyFinishesItAndATapOnTheHighlightAlsoGoesOn) {
    lessons->StartTutorialPart2();
    Step(2);
    ASSERT_TRUE(Scenes::FindNode("Next")->IsActive());
    On<Button>("Next")->Click();
    EXPECT_EQ(Said(), "These are your stars, soldier.");
    EXPECT_TRUE(Scenes::FindNode("Next")->IsActive()) << "the first tap only finished the typing";
    On<Button>("Next")->Click();
    EXPECT_FALSE(Scenes::FindNode("Next")->IsActive());
    Step(2);
    // Two frames after the line starts, three letters are up.
    EXPECT_EQ(Said(), "And");

    // The highlight's copy comes after its short delay; one tap finishes the line and completes the last step.
    Wait(0.3);
    // The tap goes to the highlight's copy, not to the button in the menu. It must complete the
    // step without running the button's own action, hence Stepped on and Opened still off.
    On<Button>("Armory(Clone)")->Click();
    EXPECT_TRUE(Scenes::FindNode("Stepped")->IsActiveSelf());
    EXPECT_FALSE(Scenes::FindNode("Opened")->IsActiveSelf());
    EXPECT_FALSE(DialogueSystem::DialogueManager::Instance()->IsDialoguePlaying);
    EXPECT_EQ(PartTwoFlag(), 1);
    EXPECT_TRUE(lessons->IsPart2Completed());
}

TEST_F(MainMenuTutorialTest, AFinishedPartIsKeptThroughAKill) {
    lessons->SetTutorialCompleted(2);
    lessons->SetTutorialCompleted(3);
    // The flags must come back from what was saved, since the scene and its manager are made anew
    // afterwards.
    KillAndRelaunch();
    PassSplash();
    LoadLesson();
    EXPECT_EQ(PartTwoFlag(), 1);
    EXPECT_TRUE(lessons->IsPart2Completed());
    // Completing parts 2 and 3 must not mark part 1 as done.
    EXPECT_FALSE(lessons->IsPart1Completed());
}

}  // namespace
