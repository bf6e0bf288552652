/*
 * Runs a scene's life cycle around the loaded save: it loads the data, picks the first gameplay
 * state from the scene's name, steps that state every frame and saves on the way out. Scene
 * changes funnel through SceneLoaderManager, and the battle entry points prepare the level
 * progress before they go there. Settings, graphics and profile live in the shared gameData
 * record, so a pointer handed out by a getter refers to the record that the next save writes.
 * OnStart has to finish loading before a state is entered.
 */
#include "game/core/game_manager.h"

#include "engine/render/quality.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/loading/loading_screen_state.h"
#include "game/core/loading/scene_loader_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/settings/device_manager.h"
#include "game/core/settings/graphics_settings_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/core/states/menu_state.h"
#include "game/core/states/signup_state.h"
#include "game/devtools/test/test_player_controller.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/ranked_manager.h"
#include "game/progression/season_pass/warpass_user_data.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "platform/storage/preferences.h"

namespace Managers {
namespace {

using Game::Levels::LevelProgressManager;
using Game::Levels::LevelSaveData;
using UI::DataTypes::GraphicsData;
using UI::DataTypes::SettingsData;

constexpr float DefaultSensitivity = 3;

LevelProgressManager& Progress() { return *LevelProgressManager::Instance(); }

}  // namespace

DEFINE_TYPE(GameManager) {
    type.CreationOrder(-400);
    type.StartOrder(-400);
    FIELD(gameData).Required();
    FIELD(_currentState).RunTime();
    FIELD(VibrationEnabled).RunTime();
    OPERATION(SetState);
    OPERATION(LoadScene);
    OPERATION(LoadSceneOverride);
    OPERATION(SetScene);
    OPERATION(LoadBattle);
    OPERATION(LoadEventBattle);
    OPERATION(SetCurrentLevelID);
    OPERATION(SetNextLevel);
    OPERATION(SetLevelData);
    OPERATION(SaveGameData);
}

std::string GameManager::GetActiveSceneName() { return Scenes::ActiveName(); }

bool GameManager::IsTutorialLevel(std::string_view sceneName) {
    return std::ranges::count(TutorialLevelNames, sceneName) > 0;
}

// A stored value that doesn't parse as a number also gives 0.
int32_t GameManager::GetUserId() { return ParseInt(platform::Preferences::GetString("UserId")).value_or(0); }

std::string GameManager::GetUserName() { return platform::Preferences::GetString("UserName"); }

void GameManager::OnCreate() {
    // In this order, since choosing a level brings its vertical sync back; without it the frame-rate cap paces frames.
    Quality::SetLevel(0);
    Quality::SetVerticalSync(false);
    // Only the first manager claims the instance. A later one falls through, disables itself and
    // destroys its whole node.
    if (ClaimInstance()) return;
    SetEnabled(false);
    Node()->Destroy();
}

// The order matters: encryption is set up before the file is read, and the first state is entered
// last, when the save is in place and time runs at normal speed.
void GameManager::OnStart() {
    _sceneFullyLoaded = true;
    SaveManager::SetEncryption();
    SaveManager::LoadGameData(false);
    // A save without season-pass data gets an empty record here, so later code finds one.
    if (!gameData->warpassUserData) gameData->warpassUserData = std::make_shared<WarpassUserData>();
    Time::SetScale(1);
    EnterFirstState();
}

void GameManager::EnterFirstState() {
    const std::string scene = GetActiveSceneName();
    if (scene == SignUpSceneName()) {
        // The state follows from the scene's name alone, and a name that matches nothing above
        // counts as a battle. "MainScene2" gets the menu state too, but not the starting balances
        // that InitMainScene records.
        SetState(States::SignupState::Instance());
    } else if (scene == MainSceneName() || scene == "MainScene2") {
        SetState(States::MenuState::Instance());
        if (scene == MainSceneName()) InitMainScene();
    } else if (scene == DataCarrier::LoadingScreen) {
        SetState(States::LoadingScreenState::Instance());
    } else {
        SetState(States::CombatState::Instance());
    }
}

void GameManager::InitMainScene() {
    const Ref<StatisticsManager> statistics = StatisticsManager::Instance();
    // The reset comes first so that it can't touch the two balances recorded after it.
    statistics->ResetMenuStatistics();
    statistics->SetInteger("MainMenuStartingGem", UIDataMediator::Instance()->CurrentDiamonds());
    statistics->SetInteger("MainMenuStartingCoin", UIDataMediator::Instance()->CurrentCoins());
}

void GameManager::OnFrame() {
    // While a TestPlayerController exists the state stays current but isn't stepped.
    if (_currentState && !Player::TestPlayerController::Instance()) _currentState->UpdateState();
}

// The instance check keeps a rejected duplicate from finishing saves that belong to the real
// manager.
void GameManager::OnDestroy() {
    // The next scene reads the file, so a save that still waits for the backend would come too late.
    if (Instance() == this) SaveManager::FinishOutstandingSaves();
}

// The new state is stored before the event goes out, so a listener that asks CurrentState()
// already gets it, though it isn't active yet. Null is allowed and leaves no state. Passing the
// current state again deactivates and reactivates it.
void GameManager::SetState(Ref<States::GameplayState> nextState) {
    if (_currentState) _currentState->Deactivate();
    _currentState = nextState;
    StateChanged->Raise(nextState);
    if (_currentState) _currentState->Activate();
}

void GameManager::LoadScene(const std::string& sceneName) {
    // Instant, because a save stamped with the server's time is written in a later frame, when the
    // scene may already be gone.
    SaveManager::SaveGameData(SaveManager::SaveMode::Instant);
    LoadSceneOverride(sceneName);
}

void GameManager::LoadSceneOverride(const std::string& sceneName) {
    // The destination is stored before the loading scene is requested, so it is there however soon
    // that scene starts.
    SceneLoaderManager::Instance()->CachedSceneName = sceneName;
    SetScene(DataCarrier::LoadingScreen);
}

void GameManager::SetScene(const std::string& sceneName, bool byPassDownload) {
    SceneLoaderManager::Instance()->LoadSceneWithUpdateCheck(sceneName, true, byPassDownload);
}

void GameManager::LoadBattle() {
    // Whichever button started it, the map comes back to this level.
    RunTimeDataManager::RTDInstance().lastLevelPlayedIndex = Progress().CurrentMissionIndex();
    LoadBattleIn(Progress().GetLevelByIndex(Progress().CurrentMissionIndex())->SceneName);
}

// The level ID is read once and used for every later step: with ID 12, MissionIndex becomes 12 and
// NextLevelID 13. MissionIndex thus holds an ID, not a position in the list. LoadScene comes last
// because it saves and then leaves, so the changes above it are made before that save.
void GameManager::LoadBattleIn(const std::string& sceneName) {
    const int32_t levelId = Progress().CurrentLevelID;
    UIDataMediator::Instance()->SpentLive();
    // Writes the same ID back; what counts here is that the level state is saved.
    SetCurrentLevelID(levelId);
    DataCarrier::MissionIndex = levelId;
    Progress().NextLevelID = levelId + 1;
    LoadScene(sceneName);
}

void GameManager::SetCurrentLevelID(int32_t value) {
    Progress().CurrentLevelID = value;
    Progress().SaveLevelState();
}

void GameManager::SetNextLevel() {
    if (!Progress().IsFinishedAllMissions()) {
        // Goes by position and translates back, since IDs need not follow one another: from index
        // 4 it takes the ID of the level at index 5. After the last mission the ID stays, but the
        // save below still happens.
        Progress().CurrentLevelID = Progress().IndexToID(Progress().CurrentMissionIndex() + 1);
    }
    SaveGameData();
}

void GameManager::SetLevelData(LevelSaveData::LevelStatus status, int32_t pointsEarned) {
    LevelSaveData& saved = *Progress().GetLevelByIndex(Progress().CurrentMissionIndex())->SavedData;
    // An equal status returns as well, so more points with the same result are not recorded.
    if (saved.Status >= status) return;
    // A better status never lowers the points: 900 saved and 700 earned keeps 900.
    saved.HighestPointsEarned = std::max(saved.HighestPointsEarned, pointsEarned);
    saved.Status = status;
    Progress().SaveLevelState();
}

void GameManager::SetLevelSaveData(std::shared_ptr<LevelProgressManager> levelProgressManager) {
    gameData->levelSaveData = std::move(levelProgressManager);
    SaveGameData();
}

void GameManager::LoadLevelProgressData() { Progress().LoadLevelState(false); }

std::shared_ptr<SettingsData> GameManager::GetSettingValue() {
    if (!gameData->SettingsData) {
        // The record has to exist before the defaults are applied, because
        // SetDefaultSettingsValues does nothing without one.
        gameData->SettingsData = std::make_shared<SettingsData>();
        SetDefaultSettingsValues();
    }
    return gameData->SettingsData;
}

void GameManager::SetDefaultSettingsValues() {
    if (!gameData->SettingsData) return;
    SettingsData& settings = *gameData->SettingsData;
    // Resets the record to defaults except for the two main-scene choices. Their old values are
    // read into the new record before it replaces the old one. Fields not listed fall back to
    // their own initial values.
    settings = {.sensitivityValue = DefaultSensitivity,
                .notification = true,
                .mainScene2d = settings.mainScene2d,
                .mainScene3d = settings.mainScene3d};
}

void GameManager::SetSettingValue(std::shared_ptr<SettingsData> settingsData) {
    gameData->SettingsData = std::move(settingsData);
    SaveGameData();
}

std::shared_ptr<GraphicsData> GameManager::GetGraphicsValue() {
    // Creates a record only when there is none. Unlike SetDefaultSettingsValues, it never resets
    // existing choices.
    SetDefaultGraphicsValues();
    Log::Info("Quality: {}", gameData->graphicsData->Quality);
    return gameData->graphicsData;
}

void GameManager::SetDefaultGraphicsValues() {
    if (gameData->graphicsData) return;
    Log::Info("Quality create new graphics data");
    gameData->graphicsData = std::make_shared<GraphicsData>();
}

void GameManager::SetGraphicSettings(std::shared_ptr<GraphicsData> graphicsData) {
    // Stored first, because SetPostProcessQuality gets no argument and anything that reads the
    // save should find the new choice. The pointer must not be null, as the next line reads
    // through it.
    gameData->graphicsData = graphicsData;
    GraphicsSettingsManager::Instance()->ToggleDepthOfFiled(graphicsData->DepthOfField);
    GraphicsSettingsManager::Instance()->SetPostProcessQuality();
    // FPS counts steps, not frames: a value of 2 asks for twice FrameRateStep.
    DeviceManager::SetMaxFramerate(graphicsData->FPS * DeviceManager::FrameRateStep);
    SaveGameData();
}

std::shared_ptr<ProfileData> GameManager::GetProfileData() {
    const Ref<StatisticsManager> statistics = StatisticsManager::Instance();
    ProfileData& profile = *gameData->profileData;
    profile.playerName = GetUserName();
    profile.statTotalInfantryKills = statistics->GetInteger("TotalPlayerKills");
    profile.statTotalVehicleKills = statistics->GetInteger("TotalPlayerKillsVehicleCount");
    // 120 infantry and 15 vehicles give 135; boss kills are reported separately and not added.
    profile.statTotalKills = profile.statTotalInfantryKills + profile.statTotalVehicleKills;
    profile.statTotalBossKills = statistics->GetInteger("TotalBossKills");
    profile.statTotalPlays = statistics->GetInteger("TotalPlays");
    profile.statTotalWins = statistics->GetInteger("TotalWins");
    profile.statTotalLosses = statistics->GetInteger("TotalLosses");
    profile.statTotalStars = statistics->GetInteger("TotalStars");
    profile.statTotalXp = RankedManager::Instance()->GetCurrentRanked()._currentXp;
    Log::Info("Total xp :{}", profile.statTotalXp);
    SaveGameData();
    Log::Info("Total Plays{} Total Wins{} Total Losses{}", profile.statTotalPlays, profile.statTotalWins,
              profile.statTotalLosses);
    return gameData->profileData;
}

void GameManager::SaveGameData() { SaveManager::SaveGameData(SaveManager::SaveMode::WithServerTimestamp); }

// Both parts are needed: callers use the panel straight after this check, and it may exist outside
// combat or be missing during it.
bool GameManager::IsBattleRunning() const { return UI::CombatPanel::Instance() && IsInState<States::CombatState>(); }

void GameManager::OnFocusChanged(bool hasFocus) {
    RunTimeData& blackboard = RunTimeDataManager::RTDInstance();
    // Regaining focus always clears the flag. Losing it sets the flag only in a battle with the
    // tutorials done, a condition that OnPauseChanged doesn't have.
    blackboard.isGamePausable = !hasFocus && IsBattleRunning() && Progress().AllTutorialsCompleted();
    if (blackboard.isGamePausable) UI::CombatPanel::Instance()->ActivePauseButton();
}

void GameManager::OnPauseChanged(bool paused) {
    if (paused && IsBattleRunning()) UI::CombatPanel::Instance()->ActivePauseButton();
}

void GameManager::OnQuit() {
    // A quit before OnStart has nothing loaded, and saving then could replace good data with the
    // scene's initial record.
    if (!_sceneFullyLoaded) return;
    // Set before the level state is saved, so that this save is written at once and not left to a
    // frame that never comes.
    IsAppClosing = true;
    if (IsInState<States::CombatState>()) Player::WeaponSystem::WeaponManager::ClearSecondaryWeaponEnergy();
    if (Progress().IsLodaded()) Progress().SaveLevelState();
}

}  // namespace Managers
