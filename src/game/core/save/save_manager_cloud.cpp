#include "game/core/game_manager.h"
#include "game/core/save/save_json.h"
#include "game/core/save/save_manager.h"
#include "game/economy/lives/lives_manager.h"
#include "game/online/services/user_state_service.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/objectives/objective_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "platform/storage/preferences.h"

namespace Managers {
namespace {

using Game::Levels::LevelProgressManager;
using Game::Objectives::ObjectiveManager;
using Quorvane::Common::TimeBasedLifeSystem::LivesManager;

// Set while the held game was started afresh because the backend could not be asked whether it keeps a copy. It
// outlives the launch, since the next one reads that fresh game as a good file.
constexpr std::string_view CloudCopyUnknownKey = "CloudCopyUnknown";

// Only the backend's own refusal tells that it keeps no copy; no answer, junk, a refused token or a failure of the
// server tell nothing.
bool LeavesCopyUnknown(const HttpErrorResultDto& failure) {
    const int64_t status = failure.statusCode.value_or(0);
    return failure.error.errorType == HttpErrorType::NetworkError || status < 400 || status == 401 || status >= 500;
}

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
    if (!HoldsLoadedRecord() || !SaveDataExists()) return;
    if (platform::Preferences::Has(CloudCopyUnknownKey)) return AskBeforeUploading();
    WithServerTime(&CloudSave, "Cloud data save failed. Error : ");
}

void SaveManager::AskBeforeUploading() {
    // The fresh game stays on this device meanwhile, as the upload would have left it.
    WriteStamped(DateTime::Now());
    if (std::exchange(*_askingForCloudCopy, true)) return;
    FetchCloudRecord([](std::shared_ptr<UI::GameData> record, bool answered) {
        _askingForCloudCopy = false;
        if (!answered) return;
        platform::Preferences::Delete(CloudCopyUnknownKey);
        if (record) return AdoptCloudRecord(std::move(record), false);
        SaveDataCloud();
    });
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

void SaveManager::FetchCloudRecord(CloudAnswerHandler callback) {
    UserStateService::Instance()->GetUserState(
        WholeRun(),
        [callback](const UserStateDto& answer) {
            CheckForSocialCloudSave(answer.state, [&callback](auto record) { callback(std::move(record), true); });
        },
        [callback](const HttpErrorResultDto& failure) {
            ReportCloudLoadFailure(failure.error.message);
            callback(nullptr, !LeavesCopyUnknown(failure));
        });
}

void SaveManager::CheckForCloudSave(CloudDataHandler callback) {
    if (!*_createdFirstSaveInThisSession && !*IsCloudLoadQueued) return callback(nullptr);
    FetchCloudRecord([callback = std::move(callback)](auto record, bool) { callback(std::move(record)); });
}

void SaveManager::CloudLoad(bool defaultInit) {
    FetchCloudRecord([defaultInit](std::shared_ptr<UI::GameData> record, bool answered) {
        if (record) return AdoptCloudRecord(std::move(record), false);
        // The request of an earlier scene may already have started the fresh game.
        if (!defaultInit || HoldsLoadedRecord()) return;
        // The player's copy may still be there: the fresh game goes up only once the backend has said it has none.
        if (!answered) platform::Preferences::SetInt(CloudCopyUnknownKey, 1);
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
    platform::Preferences::Delete(CloudCopyUnknownKey);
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
