/*
 * Leads the player through the main menu in two parts, each a list of steps with a dialogue beside
 * it. Starting a part picks its list and runs the current step, which highlights objects and
 * waits. NextStep or NextStepWithDialogueSkip then completes the step and moves on, and after the
 * last one SetTutorialCompleted records and saves the part. _curTutorialSteps and _tutStepIndex
 * are shared by all of this, so a list has to be chosen before any step runs.
 */
#include "game/progression/tutorials/main_menu_tutorial_manager.h"

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/core/game_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/core/states/menu_state.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/economy/unlocks/weapon_unlock_upgrade_state.h"
#include "game/progression/dialogue/dialogue_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/levels/level.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/highlighting/ui_highlighter.h"
#include "game/ui/loadout/loadout.h"
#include "game/ui/map/mission_selector.h"

namespace {

using DialogueSystem::DialogueManager;
using Game::Levels::LevelProgressManager;
using Managers::EventManager;
using Managers::GameManager;

constexpr float WhiteFadeSeconds = 4;
constexpr float HighlightDelay = 0.2f;
constexpr std::string_view BridgeScene = "MBridge";
constexpr std::string_view StarterMachineGun = "ScriptObjects/Weapon/M2Browning";

/// The starter machine gun, owned and chosen; it costs nothing that was paid already.
void GiveStarterMachineGun() {
    using Weapon = Player::WeaponSystem::WeaponItemSystem::WeaponItem;
    // Loaded by path, so a missing asset ends the gift here, before any unlock or coin is touched.
    const auto weapon = Assets::Load<Weapon>(StarterMachineGun);
    if (!weapon) return Log::Error("No starter machine gun at {}", StarterMachineGun);
    const auto unlocks = Game::Cards::UnlockManager::Instance();
    // Read before the purchase below; afterwards the gun would count as bought in every case and
    // the price would never be taken.
    const bool wasBought = unlocks->GetWeaponUnlockUpgradeState(*weapon)->IsBought();
    unlocks->UnlockAndBuyWeapon(*weapon);
    UI::MainScreen::Armory::Loadout::GetLoadout(weapon->type)->ChosenWeaponID = weapon->id;
    if (wasBought) return;
    const int32_t price = ToInt(unlocks->GetWeaponBuyPrice(*weapon).Price);
    UIDataMediator::Instance()->RemoveCoins(price);
}

}  // namespace

DEFINE_TYPE(MainMenuTutorialManager::TutorialStep) {
    FIELD(cutOutHighlight);
    FIELD(cutOutHighlightScale);
    FIELD(cutOutCenter);
    FIELD(objectsToHighlight);
    // Switched on when the step starts, and off when it completes or the tutorial is stopped.
    FIELD(objectsToActivate);
    FIELD(closeHighlights);
    // The step then completes only if the dialogue manager agrees to go on.
    FIELD(advanceDialogue);
    // Chooses how the step is passed: by the next button, or by the action given to the
    // highlighter.
    FIELD(activateNextTutorialButton);
    FIELD(onStepComplete);
}

DEFINE_TYPE(MainMenuTutorialManager) {
    FIELD(nextTutorialButton).Required();
    FIELD(tutorialWhiteTransition);
    FIELD(mainMenuTutPart1);
    FIELD(mainMenuTutPart2);
    FIELD(part1DialougeData);
    FIELD(part2DialougeData);
    FIELD(_isTutorialPart1Completed).RunTime();
    FIELD(_isTutorialPart2Completed).RunTime();
    FIELD(_tutStepIndex).RunTime();
    FIELD(_tutorialPart).RunTime();
    OPERATION(StartTutorialPart1);
    OPERATION(StartTutorialPart2);
    OPERATION(NextStep);
    OPERATION(NextStepWithDialogueSkip);
    OPERATION(SetTutorialCompleted);
    OPERATION(OpenHiddenMissionBridgeDetails);
    OPERATION(LoadHiddenLevelBridge);
    OPERATION(StopTutorial);
    OPERATION(SkipTutorialPart1);
}

void MainMenuTutorialManager::OnCreate() {
    BecomeInstance();
    CheckIfTutorialsCompleted();
}

// Copies the saved numbers into flags; any value but 0 counts as completed.
void MainMenuTutorialManager::CheckIfTutorialsCompleted() {
    const auto progress = LevelProgressManager::Instance();
    _isTutorialPart1Completed = progress->tutorialPart1Completed != 0;
    _isTutorialPart2Completed = progress->tutorialPart2Completed != 0;
}

void MainMenuTutorialManager::StartTutorialPart1() {
    if (const auto map = UI::MainScreen::MainUI::MissionSelector::Instance()) map->Enabled = false;
    EventManager::Instance()->InvokeBeginMainMenuTutorial1();
    if (tutorialWhiteTransition) {
        tutorialWhiteTransition->Node()->SetActive(true);
        Tween::To(AlphaOf(tutorialWhiteTransition), 0, WhiteFadeSeconds).TiedTo(this);
    }
    _tutorialPart = 1;
    // Has to be set before ExecuteCurrentTutorialStep, which looks the step up in this list.
    _curTutorialSteps = &mainMenuTutPart1;
    DialogueManager::Instance()->StartDialogue(part1DialougeData);
    ExecuteCurrentTutorialStep();
    Managers::StatisticsManager::Instance()->SetInteger("MainMenuSkipTutorial", 1);
}

void MainMenuTutorialManager::StartTutorialPart2() {
    EventManager::Instance()->InvokeBeginMainMenuTutorial2();
    _tutorialPart = 2;
    _curTutorialSteps = &mainMenuTutPart2;
    DialogueManager::Instance()->StartDialogue(part2DialougeData);
    ExecuteCurrentTutorialStep();
}

// Null for an index outside the list, as after the last step; callers take that as nothing to do.
MainMenuTutorialManager::TutorialStep* MainMenuTutorialManager::CurrentStep() {
    if (_tutStepIndex < 0 || _tutStepIndex >= Count(*_curTutorialSteps)) return nullptr;
    return &_curTutorialSteps->at(static_cast<size_t>(_tutStepIndex));
}

void MainMenuTutorialManager::ExecuteCurrentTutorialStep() {
    TutorialStep* const step = CurrentStep();
    if (!step) return;
    const auto highlighter = UIHighlighter::Instance();
    // A cut-out needs both the flag and a node to centre on; without either the mask is not
    // called.
    if (step->cutOutHighlight && step->cutOutCenter) {
        const Vec3 center = step->cutOutCenter->Position();
        highlighter->MaskCutOut(step->cutOutHighlightScale, {center.x, center.y}, {0, 0});
    }
    UIHighlighter::Action action;
    // With the next button in use the action stays empty, so the highlighter gets no callback of
    // ours to move the tutorial on.
    if (!step->activateNextTutorialButton) action = [this] { NextStepWithDialogueSkip(); };
    highlighter->HighlightObject(step->objectsToHighlight, false, action, HighlightDelay);
    for (const Ref<SceneNode>& object : step->objectsToActivate) object->SetActive(true);
    if (step->activateNextTutorialButton) nextTutorialButton->SetActive(true);
}

// Stays on the step when it cannot complete, for instance while the dialogue manager declines to
// go on.
void MainMenuTutorialManager::NextStep() {
    if (!OnCompleteStep()) return;
    MoveOn();
}

void MainMenuTutorialManager::NextStepWithDialogueSkip() {
    // Finishes the typing first, so that the step is completed with the full line shown. Unlike
    // NextStep, this moves on whatever OnCompleteStep answers.
    DialogueManager::Instance()->ForceTypingFinish();
    (void)OnCompleteStep();
    MoveOn();
}

void MainMenuTutorialManager::MoveOn() {
    ++_tutStepIndex;
    // With three steps, index 2 becomes 3 and the part is completed. The index stays past the end,
    // so one more call makes it 4, finds no step and does not complete the part twice.
    if (_tutStepIndex == Count(*_curTutorialSteps)) return SetTutorialCompleted(_tutorialPart);
    ExecuteCurrentTutorialStep();
}

bool MainMenuTutorialManager::OnCompleteStep() {
    TutorialStep* const step = CurrentStep();
    if (!step) return false;
    // Asked before anything is put away, so a step that has to wait keeps its button, objects and
    // highlights.
    if (step->advanceDialogue && !DialogueManager::Instance()->OnClickSkipButtonWithCheck()) return false;
    nextTutorialButton->SetActive(false);
    for (const Ref<SceneNode>& object : step->objectsToActivate) object->SetActive(false);
    if (step->closeHighlights) UIHighlighter::Instance()->CloseHighlights();
    // Raised last, so listeners find the step's button and objects already switched off.
    step->onStepComplete.Raise();
    return true;
}

// Sets both the saved progress and this object's flag, then tells the event manager. A number
// other than 1 or 2 returns before anything is changed or saved.
void MainMenuTutorialManager::SetTutorialCompleted(int32_t tutorialPart) {
    const auto progress = LevelProgressManager::Instance();
    if (tutorialPart == 1) {
        progress->tutorialPart1Completed = 1;
        _isTutorialPart1Completed = true;
        EventManager::Instance()->InvokeCompletedMainMenuTutorial1();
    } else if (tutorialPart == 2) {
        progress->tutorialPart2Completed = 1;
        _isTutorialPart2Completed = true;
        EventManager::Instance()->InvokeCompletedMainMenuTutorial2();
    } else {
        return;
    }
    // Stopped dead before the next save, the player would be led through this part again; the stamped save waits for
    // the server, so the record is written at once as well.
    progress->SaveLevelState();
    Managers::SaveManager::SaveGameData(Managers::SaveManager::SaveMode::Instant);
}

void MainMenuTutorialManager::OpenHiddenMissionBridgeDetails() {
    // Index 0 is the first mission; if there is none, nothing opens.
    const auto first = LevelProgressManager::Instance()->GetLevelByIndex(0);
    if (first) States::MenuState::Instance()->OpenMissionDetails(first->LevelID);
}

void MainMenuTutorialManager::LoadHiddenLevelBridge() {
    EventManager::Instance()->InvokeBeginBridgeTutorial();
    // The bridge is the first mission: back on the map, the next one is offered.
    RunTimeDataManager::RTDInstance().lastLevelPlayedIndex = 0;
    GameManager::Instance()->LoadScene(std::string(BridgeScene));
}

// Puts away the button and the current step's objects, but neither raises onStepComplete nor
// changes the index, so the step does not count as done.
void MainMenuTutorialManager::StopTutorial() {
    nextTutorialButton->SetActive(false);
    if (TutorialStep* const step = CurrentStep()) {
        for (const Ref<SceneNode>& object : step->objectsToActivate) object->SetActive(false);
    }
}

void MainMenuTutorialManager::SkipTutorialPart1() {
    // Comes first, so no button or object of the interrupted step stays on while the skip is
    // carried out.
    StopTutorial();
    SetTutorialCompleted(1);
    GameManager::Instance()->SaveGameData();
    const auto progress = LevelProgressManager::Instance();
    // The beach and bridge tutorials, and part 2 below, are only marked as done; unlike for part
    // 1, no completion event is raised for them here.
    progress->beachTutorialCompleted = progress->bridgeTutorialCompleted = true;
    progress->tutorialPart1Completed = progress->tutorialPart2Completed = 1;
    GiveStarterMachineGun();
    GameManager::Instance()->LoadScene(GameManager::MainSceneName());
}
