#include "game/progression/tutorials/beach_tutorial_controller.h"

#include "engine/animation/timeline.h"
#include "engine/render/cameras/virtual_camera.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/units/vehicles/water_carrier_controller.h"
#include "game/progression/dialogue/dialogue_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/progression/tutorials/tutorial_controller.h"
#include "game/progression/tutorials/tutorial_death_controller.h"

namespace {
/// The battle after a skip stands where it would stand this long after the start.
constexpr float IntroSeconds = 24;
constexpr float SecondsToNextHint = 2;
}  // namespace

DEFINE_TYPE(BeachTutorialController) {
    FIELD(cinematicDuration);
    FIELD(ttdc).Required();
    FIELD(pd).Required();
    FIELD(mainCamera).Required();
    FIELD(time).RunTime();
    OPERATION(SkipEntranceCinematic);
    OPERATION(SkipBeachFight);
}

void BeachTutorialController::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    if (!IsCopy()) SetInstance(this);
}

void BeachTutorialController::SkipEntranceCinematic() {
    Managers::StatisticsManager::Instance()->SetInteger("SkipCutScene", 1);
    DialogueSystem::DialogueManager::Instance()->EndDialogue();
    // Its last moment hands the view back and puts its own camera away.
    pd->Seek(pd->Duration());
    pd->Stop();
    const auto cameras = CameraManager::Instance();
    cameras->SwapCamera(mainCamera);
    cameras->EnableUI(true);
    SetRemainingTime();
}

void BeachTutorialController::SetRemainingTime() {
    if (const auto tutorial = TutorialController::Instance()) tutorial->SetTimeRemainingToNextTutCom(SecondsToNextHint);
    GoalSystem::GoalManager::Instance()->SetTimeLeft(static_cast<int32_t>(IntroSeconds));
    // A skip after the cut-scene's end would send the boats back the way they came.
    const float ahead = std::max(IntroSeconds - time, 0.0f);
    for (const Ref<WaterCarrierController>& carrier : carriers) {
        if (carrier) carrier->TeleportSecondsForward(ahead);
    }
}

void BeachTutorialController::SkipBeachFight() {
    Managers::StatisticsManager::Instance()->SetInteger("SkipTutorial", 1);
    if (const auto tutorial = TutorialController::Instance()) tutorial->DisableTutorials();
    ttdc->SkippedFight = true;
    ttdc->PlayAnim();
}
