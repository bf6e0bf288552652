/*
 * Runs the main menu's part of a state change. Activate gives the visit a new id, which
 * SendMainMenuAnalyzeData reads again when the game pauses or quits, and ends with the popups and
 * the lives notification that are due. RunTimeDataManager and the preferences carry what other
 * parts of the game ask of the next visit. The mission details open and close inside the menu's
 * panel without a change of state.
 */
#include "game/core/states/menu_state.h"

#include "engine/base/random.h"
#include "game/core/save/save_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/online/inbox/in_box_manager.h"
#include "game/online/notifications/notification_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/objectives/objective_manager.h"
#include "game/ui/framework/menu_panel.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/map/button_notification_manager.h"
#include "game/ui/map/mission_details_panel.h"
#include "platform/storage/preferences.h"

namespace States {
namespace {

using Game::Levels::LevelProgressManager;
using Managers::SaveManager;
namespace Preferences = platform::Preferences;

constexpr int32_t LevelsBeforeRating = 11;

}  // namespace

DEFINE_TYPE(MenuState) {
    OPERATION(OpenMissionDetails);
    OPERATION(CloseMissionDetails);
}

void MenuState::Activate() {
    OnMenuStateActive->Raise();
    modalPanel->ShowModal();
    RunTimeDataManager::RTDInstance().currentMenuSessionGuid = Random::Guid();
    SaveManager::SaveGameData(SaveManager::SaveMode::Instant);
    InBoxManager::Instance()->FetchMessages();
    // This manager can be absent, so its instance is tested before use.
    if (const auto badges = ButtonNotificationManager::Instance()) badges->CheckForNotifications();
    Game::Objectives::ObjectiveManager::Instance()->CheckResets();
    Game::Objectives::ObjectiveManager::Instance()->CheckLoginRewards();
    GameplayState::Activate();
    LevelProgressManager::Instance()->LoadLevelState(false);
    RunTimeDataManager::RTDInstance().EnteringEventLevel = false;
    // Comes after LoadLevelState, because the rating popup depends on what LevelProgressManager
    // counts as finished.
    OpenDuePopups();
    SettleLivesNotification();
}

void MenuState::OpenDuePopups() {
    const auto popups = UI::MainScreen::Popups::PopupManager::Instance();
    // Reading the request also clears it, so one request opens the event page once.
    if (std::exchange(RunTimeDataManager::RTDInstance().goEventPage, false)) popups->OpenEventPanelPopup();
    // Has looks for the key alone, so a stored value of 0 stops the offer too.
    if (LevelProgressManager::Instance()->NumberOfLevelsFinished(LevelsBeforeRating) && !Preferences::Has("RateGame")) {
        popups->OpenRateGame();
    }
}

// The key holds -1 while a notification waits to be cancelled. Afterwards -1 or a missing key has
// become 1, and other values stay as they were.
void MenuState::SettleLivesNotification() {
    constexpr const char* Key = "hasEnergyNotification";
    const bool isPending = Preferences::GetInt(Key) == -1;
    if (isPending) {
        const Ref<NotificationManager> notifications = NotificationManager::Instance();
        notifications->CancelNotification(*notifications->GetNotificationFromTag("refillLives")->CreateCopy());
    }
    if (isPending || !Preferences::Has(Key)) Preferences::SetInt(Key, 1);
}

void MenuState::OpenMissionDetails(int32_t missionId) {
    const Ref<SceneNode> details = modalPanel.As<UI::MenuPanel>()->MissionDetailsMenu;
    details->SetActive(true);
    details->Get<MissionDetailsPanel>()->LoadMissionDetails(missionId);
}

void MenuState::CloseMissionDetails() { modalPanel.As<UI::MenuPanel>()->MissionDetailsMenu->SetActive(false); }

void MenuState::SendMainMenuAnalyzeData() {
    const std::string& session = RunTimeDataManager::RTDInstance().currentMenuSessionGuid;
    Log::Info("IGA: {}", session);
    SendMainMenuAnalysis(session);
}

// Pausing and quitting both report, so one visit can be sent several times under the same id.
// Before OnStart has run, neither sends.
void MenuState::OnPauseChanged(bool paused) {
    if (_sceneFullyLoaded && paused) SendMainMenuAnalyzeData();
}

void MenuState::OnQuit() {
    if (_sceneFullyLoaded) SendMainMenuAnalyzeData();
}

}  // namespace States
