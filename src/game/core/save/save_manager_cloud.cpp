#include "game/core/game_manager.h"
#include "game/core/save/save_json.h"
#include "game/core/save/save_manager.h"
#include "game/economy/lives/lives_manager.h"
#include "game/online/services/user_state_service.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/objectives/objective_manager.h"
#include "game/progression/statistics/statistics_manager.h"

namespace Managers {
namespace {

using Game::Levels::LevelProgressManager;
using Game::Objectives::ObjectiveManager;
using Quorvane::Common::TimeBasedLifeSystem::LivesManager;

void DropSmallRecords(UI::GameData& record) {
    record.statisticsSaveData.reset();
    record.objectiveSaveData.reset();
    record.livesData.reset();
}

}  // namespace

std::string SaveManager::SerializeGameData(const UI::GameData& obj) { return SaveJson::Write(Reflect(obj)); }

std::shared_ptr<UI::GameData> SaveManager::DeserializeGameData(std::string_view serializedJson) {
    auto record = std::make_shared<UI::GameData>();
    if (!SaveJson::Read(serializedJson, Reflect(*record))) throw std::runtime_error("the text holds no record");
    return record;
}

std::string SaveManager::MakeCloudText(DateTime time) {
    StatisticsManager::Instance()->SaveStatistics(false);
    ObjectiveManager::Instance()->SaveObjectives(false);
    UI::GameData& record = Held();
    record.statisticsSaveData = StatisticsManagerSaveData::SharedData();
    record.objectiveSaveData = Game::Objectives::ObjectiveManagerSaveData::SharedData();
    record.livesData = Quorvane::Common::TimeBasedLifeSystem::DataPersistance::LivesManagerData::SharedData();
    record.lastSaveTime = time;
    std::string text = SerializeGameData(record);
    DropSmallRecords(record);
    return text;
}

void SaveManager::SaveDataCloud() {
    if (HoldsLoadedRecord() && SaveDataExists()) WithServerTime(&CloudSave, "Cloud data save failed. Error : ");
}

void SaveManager::CloudSave(DateTime time) {
    UserStateService::Instance()->SaveUserState(
        UserStateDto{MakeCloudText(time)}, WholeRun(),
        [](const UserStateDto&) { Log::Info("Cloud data save successful."); },
        [](const HttpErrorResultDto& failure) { Log::Info("Cloud save error: {}", failure.error.message); });
    WriteStamped(time);
}

void SaveManager::ReportCloudLoadFailure(const std::string& message) {
    Log::Info("Cloud Save Data Load Error: {}", message);
    SetCrashKey("Cloud data load failed. Error : " + message);
}

void SaveManager::CheckForSocialCloudSave(std::string_view state, const CloudSocialDataHandler& callback) {
    std::shared_ptr<UI::GameData> record;
    try {
        record = DeserializeGameData(state);
    } catch (const std::exception&) {
        ReportCloudLoadFailure("");
    }
    callback(record);
}

void SaveManager::FetchCloudRecord(CloudDataHandler callback) {
    UserStateService::Instance()->GetUserState(
        WholeRun(), [callback](const UserStateDto& answer) { CheckForSocialCloudSave(answer.state, callback); },
        [callback](const HttpErrorResultDto& failure) {
            ReportCloudLoadFailure(failure.error.message);
            callback(nullptr);
        });
}

void SaveManager::CheckForCloudSave(CloudDataHandler callback) {
    if (!*_createdFirstSaveInThisSession && !*IsCloudLoadQueued) return callback(nullptr);
    FetchCloudRecord(std::move(callback));
}

void SaveManager::CloudLoad(bool defaultInit) {
    FetchCloudRecord([defaultInit](std::shared_ptr<UI::GameData> record) {
        if (record) return AdoptCloudRecord(std::move(record), false);
        // The request of an earlier scene may already have started the fresh game.
        if (!defaultInit || HoldsLoadedRecord()) return;
        StartFirstSave();
        InvokeSaveGameLoaded();
        LevelProgressManager::Instance()->LoadLevelState(false);
    });
}

void SaveManager::LoadCloudSaveOnDemand(std::shared_ptr<UI::GameData> cloudData) {
    if (cloudData->livesData) LivesManager::Instance()->CloudLoadLivesData(*cloudData->livesData);
    if (cloudData->statisticsSaveData)
        StatisticsManager::Instance()->CloudLoadStatisticsData(*cloudData->statisticsSaveData);
    if (cloudData->objectiveSaveData)
        ObjectiveManager::Instance()->CloudLoadObjectiveData(*cloudData->objectiveSaveData);
    DropSmallRecords(*cloudData);
    AdoptCloudRecord(std::move(cloudData), true);
    IsCloudLoadQueued = false;
}

void SaveManager::AdoptCloudRecord(std::shared_ptr<UI::GameData> record, bool saveToCloud) {
    Hold(std::move(record));
    // The reload takes the tutorial marks from the copy, so the overrides must follow it.
    LevelProgressManager::Instance()->LoadLevelState(true);
    ApplyCloudLoadOverrides();
    Log::Info("Cloud data load successful.");
    SaveGameData(SaveMode::WithServerTimestamp, saveToCloud);
    InvokeSaveGameLoaded();
}

void SaveManager::ApplyCloudLoadOverrides() {
    LevelProgressManager& progress = *LevelProgressManager::Instance();
    progress.beachTutorialCompleted = progress.bridgeTutorialCompleted = true;
    progress.tutorialPart1Completed = progress.tutorialPart2Completed = 1;
    GameManager::Instance()->SetScene(GameManager::MainSceneName());
}

}  // namespace Managers
