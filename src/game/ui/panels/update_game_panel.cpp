/*
 * Turns the player's answer into either a download or a return to the main menu. Accepting stores
 * the permission before the download screen opens; declining stops the scene loader's routines
 * before the main scene is set.
 */
#include "game/ui/panels/update_game_panel.h"

#include "engine/ui/controls/button.h"
#include "game/core/game_manager.h"
#include "game/core/loading/loading_screen_state.h"
#include "game/core/loading/scene_loader_manager.h"
#include "game/core/settings/common_settings.h"

DEFINE_TYPE(UpdateGamePanel) {
    FIELD(ConfirmButton).Required();
    OPERATION(ExitDownload);
    OPERATION(ClosePanel);
}

void UpdateGamePanel::OnEnable() { ConfirmButton->onClick.Subscribe(this, &UpdateGamePanel::ClickUpdateGameButton); }

void UpdateGamePanel::OnDisable() {
    // The button may already be gone when the panel is torn down with its scene.
    if (ConfirmButton) ConfirmButton->onClick.Unsubscribe(this);
}

void UpdateGamePanel::ClickUpdateGameButton() {
    if (returningToMainMenu) return;
    CommonSettingsManager::CommonSettingsInstance().AllowDownloads = true;
    CommonSettingsManager::SaveCommonSettings();
    States::LoadingScreenState::Instance()->OpenDownloadUIGroup();
    ClosePanel();
}

void UpdateGamePanel::ExitDownload() {
    // Sets the flag and reads its old value in one step, so a second tap stops here.
    if (std::exchange(returningToMainMenu, true)) return;
    ClosePanel();
    SceneLoaderManager::Instance()->KillRoutines();
    Managers::GameManager::Instance()->SetScene(Managers::GameManager::MainSceneName(), true);
}
