#include "game/progression/dialogue/dialogue_manager.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace {

using DialogueSystem::DialogueData;
using DialogueSystem::DialogueManager;

class DialogueManagerTest : public EngineTest {
protected:
    void SetUp() override {
        // One line for each way of moving on that is tested: by a timer, by the skip button, and
        // by a call from code alone.
        AddContent("ScriptObjects/Talk", R"(
is: DialogueData
_dialogues:
  - {skipMode: Timed, timedSkipDuration: 1, dialogueText: "Boats!", characterImage: pictures/heroes/Gunner}
  - {skipMode: OnClick, dialogueText: "Hold the beach until the last boat is empty.", dialogueBoxSize: [600, 150]}
  - {skipMode: CallOnly, dialogueText: "Go.", isFlipped: true})");
        LoadScene("- {use: tutorial/Dialogue}");
        talk = Assets::Load<DialogueData>("ScriptObjects/Talk");
    }

    static std::string Shown() { return On<Text>("Line")->text; }
    static bool IsShown(std::string_view node) { return Scenes::FindNode(node)->IsActive(); }
    /// The index of the line on screen.
    static int32_t Line() { return DialogueManager::Instance()->CurrentDialogueIndex(); }

    std::shared_ptr<DialogueData> talk;
};

TEST_F(DialogueManagerTest, TheSkipButtonFinishesTheTypingThenGoesOnAndTheLastLineEndsIt) {
    const auto manager = DialogueManager::Instance();
    manager->StartDialogue(talk);
    // Leaves the timed line at once, while it is still being typed, for the one that has the skip
    // button.
    manager->NextDialogue();
    Step(3);
    // A letter a frame.
    EXPECT_EQ(Shown(), "Hold");
    EXPECT_TRUE(IsShown("SkipLine"));
    EXPECT_FALSE(IsShown("Portrait")) << "a line without a portrait hides it";
    EXPECT_EQ(UiRect::Of(Scenes::FindNode("Box"))->Size(), Vec2(600, 150));

    On<Button>("SkipLine")->Click();
    EXPECT_EQ(Shown(), "Hold the beach until the last boat is empty.");
    EXPECT_EQ(Line(), 1);
    On<Button>("SkipLine")->Click();
    EXPECT_EQ(Line(), 2);
    // The flipped line mirrors the face through a negative x scale.
    EXPECT_LT(Scenes::FindNode("Face")->LocalScale().x, 0);

    // The last line is CallOnly, so code moves it on; with its typing finished, the next call ends
    // the dialogue.
    manager->ForceTypingFinish();
    manager->NextDialogue();
    EXPECT_FALSE(manager->IsDialoguePlaying);
    EXPECT_FALSE(IsShown("Speech"));
    EXPECT_FALSE(IsShown("SkipLine"));
}

TEST_F(DialogueManagerTest, ATimedLineLeftEarlyOrEndedNeverMovesOnLater) {
    const auto manager = DialogueManager::Instance();
    manager->StartDialogue(talk);
    EXPECT_TRUE(IsShown("Portrait"));
    // Left by hand before its time, the timed line must not also skip the next one.
    manager->NextDialogue();
    // Longer than the line's 1 s timer: one still running would have taken the index to 2.
    Wait(1.5);
    EXPECT_EQ(Line(), 1);

    manager->StartDialogue(talk);
    manager->EndDialogue();
    Wait(1.5);
    EXPECT_FALSE(manager->IsDialoguePlaying);
    EXPECT_FALSE(IsShown("Speech"));
    EXPECT_EQ(Line(), 0);
}

TEST_F(DialogueManagerTest, AStartedDialogueIsTypedFromItsFirstLetter) {
    const auto manager = DialogueManager::Instance();
    manager->StartDialogue(talk);
    manager->NextDialogue();
    Step(5);
    // A restart stops the typing of the line before, which would otherwise keep adding to the box.
    manager->StartDialogue(talk);
    // More frames than the six letters need, so anything added by the old line would show behind
    // them.
    Step(20);
    EXPECT_EQ(Shown(), "Boats!");
}

}  // namespace
