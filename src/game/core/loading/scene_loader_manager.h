#pragma once

#include "game/core/singleton.h"

/// Values that are carried across scene loads.
struct DataCarrier {
    static constexpr const char* LoadingScreen = "LoadingScreen";
    /// The id of the level whose battle was started last.
    static inline PerRun<int32_t> MissionIndex;
};

/// Carries out every scene change, downloading what a scene lacks first, and keeps the content catalogue fresh.
class SceneLoaderManager : public AutoCleanupSingleton<SceneLoaderManager> {
    DECLARE_TYPE(SceneLoaderManager, AutoCleanupSingleton<SceneLoaderManager>);

public:
    static constexpr const char* StartScene = "SignUp";
    /// The only scene in which the player is asked before a download.
    static constexpr const char* DownloadScene = DataCarrier::LoadingScreen;
    static constexpr int32_t byteToMbMultiplier = 1048576;

    /// Goes to the sign-up scene as soon as no refresh or download runs.
    void LoadStartScene() { StartRoutine(LoadStartSceneWhenIdle()); }
    void LoadSceneWithUpdateCheck(const std::string& sceneName, bool activate, bool byPassDownload);
    void LoadCachedSceneWithUpdateCheck(bool activate) { LoadSceneWithUpdateCheck(CachedSceneName, activate, false); }
    /// Loads now, without looking for a download.
    void LoadScene(const std::string& sceneName);
    void ActivateLastLoadedScene();
    /// The next scene change unloads it.
    void LoadAdditiveSceneAsync(const std::string& sceneName);
    void UnloadScene();
    /// Ends the waits for the download permission and for the start scene.
    void KillRoutines() { StopAllRoutines(); }

    void CheckUpdateSize(const std::string& sceneName);
    void CheckUpdatesForContentPack(const std::string& sceneName) { CheckUpdateSize(sceneName); }
    /// Downloads without loading.
    void UpdateGroup(const std::string& key);
    void ClearCachedContentGroup(const std::string& key);
    void UpdateCatalog();
    /// From 0 to 1; 0 while nothing downloads.
    float DownloadPercent() const;
    static bool DownloadPermission();

    /// Removes a listener from all the events below.
    void Unsubscribe(Owner listener);
    Event<> OnDownloadPermissionNeeded, OnDownloadStart, OnDownloadComplete, OnSceneLoadStart, OnSceneLoadComplete;
    /// A download or a load failed, and the no-connection popup opens.
    Event<> OnFailure;

    /// What the loading scene is to load next.
    std::string CachedSceneName = StartScene;
    /// The bytes that the scene checked last still lacks.
    float DownloadSize = 0;

private:
    void OnStart() override;
    Routine LoadStartSceneWhenIdle();
    void CatalogUpdateWithConnectionCheck();
    void OnCatalogChecked(bool succeeded, int32_t updates);
    Routine StartDownloadSequenceAccessCheck(std::string key);
    void StartDownloadSequence(const std::string& key);
    void DownloadFinished(bool succeeded);
    void SceneLoadCompleted(const std::shared_ptr<SceneLoad>& load);
    void Unload(std::string& sceneName, const char* successLine);
    void Fail();

    std::shared_ptr<SceneLoad> LoadedScene;
    /// Empty unless that scene is still to be unloaded.
    std::string previousScene, previousAdditiveScene;
    /// What to log when each scene has gone.
    std::map<std::string, const char*> unloading;

    std::string lastRequestedSceneLoad;
    bool isRefreshingCatalog = false;
    bool isDownloading = false;
    bool openSceneAfterDownload = false;
    bool activateSceneAfterLoad = false;
};
