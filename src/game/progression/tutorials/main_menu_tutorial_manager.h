#pragma once

#include "engine/scene/component.h"

class Image;

namespace DialogueSystem {
class DialogueData;
}

/// Guides a new player through the main menu in two parts, each a list of steps told alongside a dialogue.
class MainMenuTutorialManager : public Component, public HasInstance<MainMenuTutorialManager> {
    DECLARE_TYPE(MainMenuTutorialManager, Component);

public:
    /// One step: what it shows and highlights, and how the player completes it.
    struct TutorialStep {
        DECLARE_RECORD(TutorialStep);

        bool cutOutHighlight = false;
        Vec2 cutOutHighlightScale{1, 1};
        Ref<SceneNode> cutOutCenter;
        std::vector<Ref<SceneNode>> objectsToHighlight;
        std::vector<Ref<SceneNode>> objectsToActivate;
        bool closeHighlights = false;
        bool advanceDialogue = false;
        /// Completed by the "next" button, else by tapping a highlighted object.
        bool activateNextTutorialButton = false;
        Binding<> onStepComplete;
    };

    void CheckIfTutorialsCompleted();
    void StartTutorialPart1();
    void StartTutorialPart2();
    void ExecuteCurrentTutorialStep();
    void NextStep();
    void NextStepWithDialogueSkip();
    bool OnCompleteStep();
    void SetTutorialCompleted(int32_t tutorialPart);
    void OpenHiddenMissionBridgeDetails();
    void LoadHiddenLevelBridge();
    void StopTutorial();
    void SkipTutorialPart1();

    bool IsPart1Completed() const { return _isTutorialPart1Completed; }
    bool IsPart2Completed() const { return _isTutorialPart2Completed; }

private:
    void OnCreate() override;
    TutorialStep* CurrentStep();
    void MoveOn();

    Ref<SceneNode> nextTutorialButton;
    Ref<Image> tutorialWhiteTransition;
    std::vector<TutorialStep> mainMenuTutPart1;
    std::vector<TutorialStep> mainMenuTutPart2;
    std::shared_ptr<DialogueSystem::DialogueData> part1DialougeData;
    std::shared_ptr<DialogueSystem::DialogueData> part2DialougeData;

    bool _isTutorialPart1Completed = false;
    bool _isTutorialPart2Completed = false;
    /// The part that runs: one of the two lists above.
    std::vector<TutorialStep>* _curTutorialSteps = &mainMenuTutPart1;
    int32_t _tutStepIndex = 0;
    int32_t _tutorialPart = 0;
};
