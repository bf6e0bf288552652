/*
 * Three small scene components for the busy overlay, the splash picture and a scene button.
 */
#include "game/core/loading/loading_pieces.h"

#include "game/core/settings/device_manager.h"
#include "game/ui/framework/popup_manager.h"

DEFINE_TYPE(LoadingPanel) {}

void LoadingPanel::OnEnable() {
    constexpr float LongestWait = 7;
    // OnDisable cancels this call, so a timer from an earlier opening can't close the panel when
    // it is shown again.
    CallAfter(LongestWait, [] { UI::MainScreen::Popups::PopupManager::Instance()->CloseLoadingPanel(); });
}

DEFINE_TYPE(SplashScreenChanger) {}

void SplashScreenChanger::OnCreate() {
    constexpr float TabletScale = 1.4f;
    if (DeviceManager::Instance()->IsTablet) Node()->SetLocalScale(Vec3::One * TabletScale);
}

DEFINE_TYPE(GotoSceneButtonController) {
    FIELD(GotoSceneName).Required();
    OPERATION(OnButtonPressed);
}

void GotoSceneButtonController::OnButtonPressed() { Scenes::Load(GotoSceneName); }
