/*
 * Takes a scene request through its stages: unload the previous scenes, measure the missing bytes,
 * wait for permission and a connection, download, load, and hold the scene for activation if
 * asked. Most stages start the next from a callback, so the request lives in members
 * (lastRequestedSceneLoad, activateSceneAfterLoad, openSceneAfterDownload) that a later call
 * overwrites. Catalogue refreshes run beside this, and isDownloading and isRefreshingCatalog keep
 * one from starting during a download or another refresh. Listeners follow along through the
 * events, and a failed download or load ends in Fail.
 */
#include "game/core/loading/scene_loader_manager.h"

#include "game/core/settings/common_settings.h"
#include "game/online/checks/server_connection_manager.h"
#include "platform/services/content_packs.h"

namespace {

namespace ContentPacks = platform::ContentPacks;

constexpr float PopupDelay = 2;

const char* StatusText(bool succeeded) { return succeeded ? "Succeeded" : "Failed"; }

}  // namespace

DEFINE_TYPE(SceneLoaderManager) {
    FIELD(CachedSceneName).RunTime();
    OPERATION(LoadAdditiveSceneAsync);
    OPERATION(UpdateGroup);
    OPERATION(ClearCachedContentGroup);
}

void SceneLoaderManager::OnStart() {
    SetInstance(this);
    Node()->KeepAcrossScenes();
    // The node is kept across scenes, so this one subscription refreshes the catalogue after later
    // scene loads as well.
    Scenes::Loaded->Subscribe(this, &SceneLoaderManager::CatalogUpdateWithConnectionCheck);
    Scenes::Unloaded->Subscribe(this, [this](const std::string& name) {
        // extract finds and removes the entry in one step, so the line is logged once, and a scene
        // that Unload did not register passes silently.
        if (const auto entry = unloading.extract(name)) Log::Info(entry.mapped());
    });
    CatalogUpdateWithConnectionCheck();
    if (Scenes::ActiveName() == "StartScene") LoadStartScene();
}

Routine SceneLoaderManager::LoadStartSceneWhenIdle() {
    // OnStart has just asked for a catalogue refresh, so the first scene waits until that has
    // ended.
    co_await Until([this] { return !isRefreshingCatalog && !isDownloading; });
    LoadSceneWithUpdateCheck(StartScene, true, false);
}

void SceneLoaderManager::CatalogUpdateWithConnectionCheck() {
    ServerConnectionManager::CheckServerConnection(this, [this] { UpdateCatalog(); });
}

void SceneLoaderManager::UpdateCatalog() {
    // The order matters: during a download the test stops before the exchange and the flag stays
    // as it was. Were the flag raised first, no check would follow to lower it, and
    // LoadStartSceneWhenIdle would wait on. The exchange also turns away a second caller while a
    // refresh runs.
    if (isDownloading || std::exchange(isRefreshingCatalog, true)) return;
    Log::Info("Checking for catalog updates...");
    ContentPacks::CheckCatalogue(this,
                                 [this](bool succeeded, int32_t updates) { OnCatalogChecked(succeeded, updates); });
}

void SceneLoaderManager::OnCatalogChecked(bool succeeded, int32_t updates) {
    Log::Info("Checking for catalog update {}", StatusText(succeeded));
    Log::Info("catalog update count {}", updates);
    // With no updates the refresh ends here; otherwise the flag stays up until the callback below
    // lowers it, whether or not the update succeeded.
    isRefreshingCatalog = updates > 0;
    if (!isRefreshingCatalog) return;
    Log::Info("Catalog update started...");
    ContentPacks::UpdateCatalogue(this, [this](bool updated) {
        isRefreshingCatalog = false;
        Log::Info("Catalog update: {}", StatusText(updated));
    });
}

void SceneLoaderManager::LoadSceneWithUpdateCheck(const std::string& sceneName, bool activate, bool byPassDownload) {
    Log::Info("loading: {}", sceneName);
    UnloadScene();
    lastRequestedSceneLoad = sceneName;
    activateSceneAfterLoad = activate;
    openSceneAfterDownload = true;
    byPassDownload ? LoadScene(sceneName) : CheckUpdateSize(sceneName);
}

void SceneLoaderManager::UpdateGroup(const std::string& key) {
    // Ends the sequence after the download: neither the size check nor DownloadFinished goes on to
    // LoadScene while this is false.
    openSceneAfterDownload = false;
    CheckUpdateSize(key);
}

void SceneLoaderManager::ClearCachedContentGroup(const std::string& key) { ContentPacks::ClearCache(key); }

void SceneLoaderManager::CheckUpdateSize(const std::string& sceneName) {
    Log::Info("checking scene for update...");
    ContentPacks::MeasureDownload(sceneName, this, [this, sceneName](int64_t bytes) {
        // This is an integer division, so 1572864 bytes are logged as 1 and less than a megabyte
        // as 0.
        Log::Info("Update size: {}", bytes / byteToMbMultiplier);
        // A later request has replaced this one, and has a check of its own.
        if (openSceneAfterDownload && sceneName != lastRequestedSceneLoad) return;
        DownloadSize = static_cast<float>(bytes);
        // With nothing to download, a scene request goes straight to its load, and a group update
        // is finished.
        if (bytes > 0) {
            StartRoutine(StartDownloadSequenceAccessCheck(sceneName));
        } else if (openSceneAfterDownload) {
            LoadScene(sceneName);
        }
    });
}

bool SceneLoaderManager::DownloadPermission() { return CommonSettingsManager::CommonSettingsInstance().AllowDownloads; }

// The key is taken by value because the coroutine can resume after the caller's string is gone.
Routine SceneLoaderManager::StartDownloadSequenceAccessCheck(std::string key) {
    // Permission is asked for only in the loading scene. The wait polls the setting, so granting
    // permission means no more than turning AllowDownloads on.
    if (Scenes::ActiveName() == DownloadScene && !DownloadPermission()) {
        Log::Info("Request Download Permission");
        OnDownloadPermissionNeeded.Raise();
        co_await Until(&DownloadPermission);
    }
    ServerConnectionManager::CheckServerConnection(
        this, [this, key] { StartDownloadSequence(key); }, nullptr, PopupDelay,
        ServerConnectionManager::NoConnectionPanelType::NoConnectionForContent);
}

void SceneLoaderManager::StartDownloadSequence(const std::string& key) {
    // Raised before Download is called, since DownloadFinished lowers it and must not be overtaken
    // by this line.
    isDownloading = true;
    Log::Info("Update download started");
    ContentPacks::Download(key, this, [this](bool succeeded) { DownloadFinished(succeeded); });
    OnDownloadStart.Raise();
}

float SceneLoaderManager::DownloadPercent() const { return isDownloading ? ContentPacks::Status().Completion() : 0; }

void SceneLoaderManager::DownloadFinished(bool succeeded) {
    isDownloading = false;
    Log::Info("download status: {}", StatusText(succeeded));
    if (!succeeded) return Fail();
    OnDownloadComplete.Raise();
    // After UpdateGroup the flag is false and the work ends with the download.
    if (openSceneAfterDownload) LoadScene(lastRequestedSceneLoad);
}

void SceneLoaderManager::LoadScene(const std::string& sceneName) {
    Log::Info("scene loading...");
    // The name may have come from the backend.
    if (!ContentPacks::HasScene(sceneName)) {
        Log::Warning("The scene catalogue has no {}", sceneName);
        return Fail();
    }
    const std::shared_ptr<SceneLoad> load = Scenes::Load(sceneName, {.activate = activateSceneAfterLoad});
    // The load owns this event, so capturing a shared pointer to it here would make the load keep
    // itself alive. The weak pointer avoids that cycle.
    load->Completed.Subscribe(this, [this, completed = std::weak_ptr(load)] { SceneLoadCompleted(completed.lock()); });
    OnSceneLoadStart.Raise();
}

void SceneLoaderManager::SceneLoadCompleted(const std::shared_ptr<SceneLoad>& load) {
    if (load->GetStatus() == SceneLoad::Status::Failed) return Fail();
    Log::Info("Successfully loaded scene.");
    LoadedScene = load;
    // Set only on success, so the next scene request does not try to unload a scene that failed to
    // load.
    previousScene = load->SceneName();
    OnSceneLoadComplete.Raise();
}

void SceneLoaderManager::Fail() {
    OnFailure.Raise();
    ServerConnectionManager::Instance()->OpenNoConnectionForContentPopup(0);
}

void SceneLoaderManager::ActivateLastLoadedScene() {
    Log::Info("Activated Last Loaded Scene");
    // Until a first load has succeeded there is nothing to activate, and the call only logs.
    if (LoadedScene) LoadedScene->Activate();
}

void SceneLoaderManager::LoadAdditiveSceneAsync(const std::string& sceneName) {
    Scenes::Load(sceneName, {.additive = true})->Completed.Subscribe(this, [this, sceneName] {
        // A failed load leaves previousAdditiveScene as it was, so no unload is later requested
        // for this name.
        if (!Scenes::IsLoaded(sceneName)) return;
        Log::Info("Successfully loaded additive scene.");
        previousAdditiveScene = sceneName;
    });
}

void SceneLoaderManager::UnloadScene() {
    Unload(previousScene, "Successfully unloaded scene.");
    Unload(previousAdditiveScene, "Successfully unloaded additive scene.");
}

void SceneLoaderManager::Unload(std::string& sceneName, const char* successLine) {
    if (sceneName.empty()) return;
    // Stored before the unload is requested, so that the Unloaded handler finds the line however
    // soon it runs.
    unloading[sceneName] = successLine;
    // The exchange empties the member while passing its name on, so a second UnloadScene returns
    // early instead of unloading the same scene twice.
    Scenes::Unload(std::exchange(sceneName, {}));
}

void SceneLoaderManager::Unsubscribe(Owner listener) {
    // An event added to the class has to be added to this list too, or listeners would stay
    // subscribed to it after they leave.
    for (Event<>* event : {&OnDownloadPermissionNeeded, &OnDownloadStart, &OnDownloadComplete, &OnSceneLoadStart,
                           &OnSceneLoadComplete, &OnFailure}) {
        event->Unsubscribe(listener);
    }
}
