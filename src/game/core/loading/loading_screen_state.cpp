/*
 * Runs the loading scene: it requests the cached scene from SceneLoaderManager and turns the
 * loader's events into status text, panel changes and routines. The scene is loaded without being
 * activated, so the last step is ActivateAfterMinimumTime, which starts it once the screen has
 * been up long enough. The events switch isDownloading, which gates the progress shown by
 * UpdateState. Deactivate drops the subscriptions.
 */
#include "game/core/loading/loading_screen_state.h"

#include "engine/ui/text.h"
#include "game/core/loading/loading_screen_panel.h"
#include "game/core/loading/scene_loader_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/levels/level_progress_manager.h"

namespace States {
namespace {

using Managers::EventManager;

constexpr float CheckingSeconds = 1.8f;
constexpr float DownloadNeededSeconds = 1.5f;
constexpr float LoadedSeconds = 1;

float DownloadMegabytes() {
    // DownloadSize is a float, so the fraction survives: 1572864 bytes give 1.5.
    return SceneLoaderManager::Instance()->DownloadSize / SceneLoaderManager::byteToMbMultiplier;
}

}  // namespace

DEFINE_TYPE(LoadingScreenState) {
    FIELD(minTimeBeforeNextLevel);
    FIELD(loadingText).Required();
}

void LoadingScreenState::OnCreate() {
    SceneState::OnCreate();
    Time::SetScale(1);
    startTime = Time::Now();
}

Ref<UI::InGame::LoadingScreenPanel> LoadingScreenState::Panel() const {
    return modalPanel.As<UI::InGame::LoadingScreenPanel>();
}

void LoadingScreenState::ShowStatus(std::string status) { loadingText->SetText(std::move(status)); }

void LoadingScreenState::Activate() {
    ShowStatus("Connecting Services");
    const Ref<SceneLoaderManager> loader = SceneLoaderManager::Instance();
    // A scene that is not in the levels has no splash or mission info set here.
    if (Game::Levels::LevelProgressManager::Instance()->SceneExistsInLevels(loader->CachedSceneName)) {
        Panel()->ChangeSplashScreen(loader->CachedSceneName);
        Panel()->ShowMissionInfo(loader->CachedSceneName);
    }
    // Has to come before the request, or events raised while the request is being made would find
    // no listener.
    ListenToLoader();
    // False leaves the scene waiting after its load; ActivateAfterMinimumTime activates it.
    loader->LoadCachedSceneWithUpdateCheck(false);
    EventManager::Instance()->InvokeScreenView("loading_scene");
    EventManager::Instance()->InvokeLoadingScreen();
}

void LoadingScreenState::ListenToLoader() {
    SceneLoaderManager& loader = *SceneLoaderManager::Instance();
    loader.OnDownloadPermissionNeeded.Subscribe(this, [this] { StartRoutine(DownloadCheckSequence()); });
    loader.OnDownloadStart.Subscribe(this, [this] {
        isDownloading = true;
        ShowStatus("Download Started");
        OpenDownloadUIGroup();
    });
    loader.OnDownloadComplete.Subscribe(this, [this] {
        isDownloading = false;
        ShowStatus("Download Completed");
        Panel()->UpdatePanel(1);
    });
    loader.OnSceneLoadStart.Subscribe(this, [this] { ShowStatus("Loading Mission"); });
    loader.OnSceneLoadComplete.Subscribe(this, [this] {
        ShowStatus("Mission Loaded");
        StartRoutine(ActivateAfterMinimumTime());
    });
    loader.OnFailure.Subscribe(this, [this] {
        isDownloading = false;
        ShowStatus("");
    });
}

void LoadingScreenState::Deactivate() {
    // OnDestroy runs this too, at a time when either singleton may already be gone, hence the
    // InstanceExists checks.
    if (SceneLoaderManager::InstanceExists()) SceneLoaderManager::Instance()->Unsubscribe(this);
    if (EventManager::InstanceExists()) EventManager::Instance()->InvokeLoadedScreenSuccess();
}

void LoadingScreenState::UpdateState() {
    if (!isDownloading) return;
    const float completion = SceneLoaderManager::Instance()->DownloadPercent();
    // The closing text and the full bar are left to OnDownloadComplete.
    if (completion >= 1) return;
    // The figure is the whole size measured before the download, so 52428800 bytes read "50.0 MB"
    // throughout while the panel shows the progress.
    ShowStatus(fmt::format("Downloading {:.1f} MB", DownloadMegabytes()));
    Panel()->UpdatePanel(completion);
}

void LoadingScreenState::OpenDownloadUIGroup() { Panel()->OpenDownloadingGroup(); }

// The popup opens 1.8 + 1.5 = 3.3 seconds after the loader asks. The loader meanwhile polls the
// permission setting, so nothing here has to report back to it.
Routine LoadingScreenState::DownloadCheckSequence() {
    ShowStatus("Checking Downloads");
    co_await Seconds(CheckingSeconds);
    ShowStatus("Download Needed");
    co_await Seconds(DownloadNeededSeconds);
    ShowStatus("");
    Panel()->OpenDownloadRequiredPopup(DownloadMegabytes());
}

// Both waits must pass. With a minimum of 5 seconds, a load done at second 2 is activated at about
// second 5, and one done at second 6 at about second 7.
Routine LoadingScreenState::ActivateAfterMinimumTime() {
    co_await Seconds(LoadedSeconds);
    while (Time::Now() < startTime + minTimeBeforeNextLevel) co_await NextFrame();
    SceneLoaderManager::Instance()->ActivateLastLoadedScene();
}

}  // namespace States
