#pragma once

#include "game/core/singleton.h"
#include "game/progression/dialogue/dialogue.h"

namespace DialogueSystem {

class DialogueBox;
class DialogueCharacterImage;

/// Tells a dialogue line by line: a portrait, a box that types the line, a voice and a button to go on.
class DialogueManager : public AutoCleanupSingleton<DialogueManager> {
    DECLARE_TYPE(DialogueManager, AutoCleanupSingleton<DialogueManager>);

public:
    void StartDialogue(std::shared_ptr<DialogueData> data);
    void SetCurrentDialogue();
    void StartTypingDialogue(std::string dialogue);
    void StopTyping();
    void ForceTypingFinish();
    void OnClickSkipButton();
    /// False when the tap only finished the typing.
    bool OnClickSkipButtonWithCheck();
    void NextDialogue();
    bool CheckDialogueEnd();
    void EndDialogue();

    int32_t CurrentDialogueIndex() const { return _curDialogueIndex; }

    bool IsDialoguePlaying = false;
    /// The button that goes on to the next line; it registers itself.
    Ref<SceneNode> skipButton;

private:
    Routine TypeLine(std::string dialogue);
    /// Whatever the last line left waiting must not reach the next one.
    void CancelPending();
    void ShowSkipButton(bool shown);

    Ref<SceneNode> dialogueVisiualElements;
    Ref<DialogueBox> dialogueBox;
    Ref<DialogueCharacterImage> characterImage;
    float characterTypeDelayMs = 0;
    float spaceTypeDelayMs = 0;

    std::shared_ptr<DialogueData> _dialogueData;
    Dialogue _curDialogue;
    int32_t _curDialogueIndex = 0;
    bool _textsFinishedTyping = true;
    RoutineHandle _typingRoutine;
};

}  // namespace DialogueSystem
