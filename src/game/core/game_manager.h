#pragma once

#include "game/core/save/game_data.h"
#include "game/core/states/gameplay_state.h"
#include "game/progression/levels/level.h"

namespace Managers {

/// The hub of a scene: it holds the loaded save and the current gameplay state, and changes scenes.
class GameManager : public Component, public HasInstance<GameManager> {
    DECLARE_TYPE(GameManager, Component);

public:
    static constexpr std::array<std::string_view, 2> TutorialLevelNames = {"MBeachTutorial", "MBridge"};
    /// Raised between the old state's Deactivate and the new one's Activate.
    static inline PerRun<Event<Ref<States::GameplayState>>> StateChanged;
    /// Once set, saves are written at once.
    static inline PerRun<bool> IsAppClosing;

    static bool InstanceExists() { return static_cast<bool>(Instance()); }
    static std::string MainSceneName() { return "MainSceneNew"; }
    static std::string SignUpSceneName() { return "SignUp"; }
    static std::string GetActiveSceneName();
    static bool IsTutorialLevel(std::string_view sceneName);
    /// 0 before the first sign-in.
    static int32_t GetUserId();
    static std::string GetUserName();

    Ref<States::GameplayState> CurrentState() const { return _currentState; }
    void SetState(Ref<States::GameplayState> nextState);
    /// Whether the current state is exactly a T.
    template <class T>
    bool IsInState() const {
        return _currentState && &_currentState->GetType() == &TypeOf<T>();
    }

    /// Saves, then goes there through the loading scene.
    void LoadScene(const std::string& sceneName);
    /// The same without the save.
    void LoadSceneOverride(const std::string& sceneName);
    /// Goes there directly, without saving.
    void SetScene(const std::string& sceneName, bool byPassDownload = false);
    /// Spends a life and starts the current level.
    void LoadBattle();
    /// The same in another scene than the catalogue names.
    void LoadBattleIn(const std::string& sceneName);
    void LoadEventBattle(const std::string& eventSceneName) { LoadScene(eventSceneName); }

    void SetCurrentLevelID(int32_t value);
    void SetNextLevel();
    /// Changes the current level's record only when the star result is better.
    void SetLevelData(Game::Levels::LevelSaveData::LevelStatus status, int32_t pointsEarned);
    void SetLevelSaveData(std::shared_ptr<Game::Levels::LevelProgressManager> levelProgressManager);
    void LoadLevelProgressData();

    std::shared_ptr<UI::DataTypes::SettingsData> GetSettingValue();
    void SetDefaultSettingsValues();
    void SetSettingValue(std::shared_ptr<UI::DataTypes::SettingsData> settingsData);
    std::shared_ptr<UI::DataTypes::GraphicsData> GetGraphicsValue();
    void SetDefaultGraphicsValues();
    void SetGraphicSettings(std::shared_ptr<UI::DataTypes::GraphicsData> graphicsData);
    /// Refreshes the profile from the statistics, and saves.
    std::shared_ptr<ProfileData> GetProfileData();
    std::string CurrentMainScene() const { return gameData->currentMainScene; }

    /// Stamped with the server's time, so the write comes in a later frame.
    void SaveGameData();

    /// Never null: the scene's initial record until the save is loaded.
    std::shared_ptr<UI::GameData> gameData;
    bool VibrationEnabled = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

    void EnterFirstState();
    static void InitMainScene();
    bool IsBattleRunning() const;

    Ref<States::GameplayState> _currentState;
    bool _sceneFullyLoaded = false;
};

}  // namespace Managers
