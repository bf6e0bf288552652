/*
 * Moves the root record between its file and the game manager, and decides at loading whether data
 * of another build must go. Loading checks the version file, then reads the record, starts a fresh
 * one when there is no file, or turns to the cloud when the local load fails. Saving does nothing
 * unless the held record is marked as loaded. A save that wants the server's time is written only
 * when the answer arrives, so flags kept for the run carry the first save and the partial clear
 * from one step to the next.
 */
#include "game/core/save/save_manager.h"

#include "game/core/game_manager.h"
#include "game/core/save/build_settings.h"
#include "game/economy/items/general_inventory.h"
#include "game/online/services/service_info_service.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/season_pass/warpass_user_data.h"
#include "platform/services/crash_reports.h"
#include "platform/storage/preferences.h"

namespace Managers {
namespace {

using Game::Levels::LevelProgressManager;

constexpr std::string_view RootFile = "GameData";
constexpr std::string_view VersionFile = "Version";

template <class T>
std::shared_ptr<T> ReadRequired(std::string_view identifier) {
    auto record = std::make_shared<T>();
    if (!SaveStore::Read(identifier, Reflect(*record))) throw std::runtime_error("the file holds no record");
    return record;
}

template <class T>
void CreateIfAbsent(std::shared_ptr<T>& record) {
    if (!record) record = std::make_shared<T>();
}

}  // namespace

UI::GameData& SaveManager::Held() { return *GameManager::Instance()->gameData; }

bool SaveManager::HoldsLoadedRecord() { return GameManager::InstanceExists() && Held().isLoadedData; }

// Also called with the record already held, to fill again what a clear has reset.
void SaveManager::Hold(std::shared_ptr<UI::GameData> record) {
    // Their readers take these for granted, whatever a file, a cloud text or a partial clear left out.
    CreateIfAbsent(record->topBarData);
    CreateIfAbsent(record->profileData);
    CreateIfAbsent(record->generalInventory);
    CreateIfAbsent(record->warpassUserData);
    record->isLoadedData = true;
    GameManager::Instance()->VibrationEnabled = record->vibration;
    GameManager::Instance()->gameData = std::move(record);
}

void SaveManager::SetCrashKey(const std::string& text) { platform::CrashReports::SetKey("savemanager_error", text); }

void SaveManager::SetEncryption() { SaveStore::SetEncoded(true); }

bool SaveManager::SaveDataExists() { return SaveStore::Exists(RootFile); }

void SaveManager::LoadGameData(bool loadFromCloud) {
    LoadDataProcedures();
    // Without a default start, a missing copy leaves the local record in place.
    if (loadFromCloud) CloudLoad(false);
}

void SaveManager::LoadDataProcedures() {
    if (SaveDataExists() && !std::exchange(*_checkedForFullDataClear, true)) CheckAndClearAllData();
    // Asked again because the check may just have deleted the file. The save inside ClearAllData
    // does nothing while no loaded record is held, so the fresh game then starts here.
    if (!SaveDataExists()) return StartFirstSave();

    const std::shared_ptr<UI::GameData> initialRecord = GameManager::Instance()->gameData;
    try {
        LoadLocalRecord();
    } catch (const std::exception& error) {
        // Hold may have replaced the record before a later step threw. Left in place, that record
        // would count as loaded, and CloudLoad would then not start a fresh game when it finds no
        // copy.
        GameManager::Instance()->gameData = initialRecord;
        SaveStore::ReportUnreadable(RootFile, error);
        SetCrashKey("Failed to load local data file, tried to load cloud file.");
        CloudLoad(true);
    }
}

void SaveManager::LoadLocalRecord() {
    Hold(ReadRequired<UI::GameData>(RootFile));
    LevelProgressManager::Instance()->LoadLevelState(false);
    // The version check only leaves a request, since the clear works on the held record, which
    // must be loaded first.
    if (*_requiresPartialDataClear) ClearPartialData();
    InvokeSaveGameLoaded();
}

void SaveManager::StartFirstSave() {
    GameManager::Instance()->SetDefaultSettingsValues();
    Hold(GameManager::Instance()->gameData);
    // Must be set before the save: CheckForFirstSave looks at it once the record is written, which
    // may be only after the server has answered.
    IsFirstSaveCreation = true;
    SaveGameData(SaveMode::WithServerTimestamp);
}

std::shared_ptr<LevelProgressManager> SaveManager::GetPreviousLevelProgressState() {
    try {
        // Reads into a record of its own, so the held one stays untouched.
        return ReadRequired<UI::GameData>(RootFile)->levelSaveData;
    } catch (const std::exception&) {
        // The load has already reported an unreadable file.
        return nullptr;
    }
}

void SaveManager::SaveGameData(SaveMode mode, bool saveToCloud) {
    if (!HoldsLoadedRecord()) return;
    // While the app closes, nothing waits for an answer: the device's time is used, and the cloud
    // copy and the first-save steps are skipped.
    if (*GameManager::IsAppClosing) return WriteStamped(DateTime::Now());
    if (saveToCloud) return SaveDataCloud();

    const auto save = [](DateTime time) {
        WriteStamped(time);
        CheckForFirstSave();
    };
    mode == SaveMode::Instant ? save(DateTime::Now()) : WithServerTime(save);
}

void SaveManager::WriteStamped(DateTime time) {
    Held().lastSaveTime = time;
    SaveStore::Write(RootFile, Reflect(Held()));
}

// Calls `save` with the server's time, or with the device's when the request fails or the answer
// carries no time. The prefix is kept as a view until then, so its text must outlive the request,
// as a literal does.
void SaveManager::WithServerTime(std::function<void(DateTime)> save, std::string_view failurePrefix) {
    const auto finish = [save = std::move(save)](DateTime time) {
        // Lowered even when the save is then dropped. With two requests under way the count is 2,
        // and it returns to 0 only after both answers.
        --*_outstandingSaves;
        // By now another scene may hold its blank initial record.
        if (HoldsLoadedRecord()) save(time);
    };
    ++*_outstandingSaves;
    ServiceInfoService::Instance()->GetServerInfo(
        WholeRun(),
        [finish](const auto& info) {
            finish(info.serverTime == DateTime::MinValue ? DateTime::Now() : info.serverTime);
        },
        [finish, failurePrefix](const HttpErrorResultDto& failure) {
            finish(DateTime::Now());
            if (!failurePrefix.empty()) SetCrashKey(std::string(failurePrefix) + failure.error.message);
        });
}

void SaveManager::FinishOutstandingSaves() {
    // The count stays as it is, because the requests are still under way and their answers may
    // write again.
    if (*_outstandingSaves > 0) SaveGameData(SaveMode::Instant);
}

void SaveManager::CheckForFirstSave() {
    // Cleared first, so that a listener's own save does not add the starter items again.
    if (!std::exchange(*IsFirstSaveCreation, false)) return;
    CreateVersionData();
    // Loading waits for the queued write, so this reads back the record just saved. If that fails,
    // the record in memory stays.
    if (auto written = SaveStore::Load<UI::GameData>(RootFile)) Hold(std::move(written));
    Game::Inventory::GeneralInventory::AddStarterItems();
    LevelProgressManager::Instance()->LoadLevelState(false);
    _createdFirstSaveInThisSession = true;
    InvokeSaveGameLoaded();
    // The steps since the first write may have changed the record, so it is written again under
    // the same time.
    WriteStamped(Held().lastSaveTime);
}

void SaveManager::InvokeSaveGameLoaded() {
    IsSaveGameLoaded = true;
    SaveGameLoaded->Raise();
}

// Suppose the version file holds 11 and this build is 12. Everything is cleared if
// clearAllDataOnStart is set; otherwise the named fields are cleared later or, when none are
// named, only the number is renewed. Equal numbers change nothing, and a missing or unreadable
// version clears everything.
void SaveManager::CheckAndClearAllData() {
    const std::shared_ptr<BuildSettings> build = BuildSettings::Load();
    const std::shared_ptr<BuildVersion> version = SaveStore::Load<BuildVersion>(VersionFile);
    if (!version) {
        if (SaveStore::Exists(VersionFile)) SetCrashKey("Checking for data clearing failed and all data cleared.");
        return ClearAllData(true);
    }
    if (version->buildNumber == build->buildVersion) return;
    if (build->clearAllDataOnStart) return ClearAllData(true);
    if (build->specificDataToClear.empty()) return CreateVersionData();
    // The version file keeps its old number for now, so a run that ends before the clear finds the
    // same difference next time.
    _requiresPartialDataClear = true;
}

void SaveManager::ClearAllData(bool deletePreferences) {
    SaveStore::DeleteAll();
    if (deletePreferences) platform::Preferences::DeleteAll();
    DataCleared = true;
    // The old version file went with the rest; without a new one, the next check would clear
    // everything again.
    CreateVersionData();
    IsFirstSaveCreation = true;
    SaveGameData(SaveMode::Instant);
}

void SaveManager::ClearPartialData() {
    for (const std::string& name : BuildSettings::Load()->specificDataToClear) {
        // A name without a field is reported and passed over, and the remaining names are still
        // cleared.
        if (const Field* field = TypeOf<UI::GameData>().FindField(name)) {
            field->In(Reflect(Held())).Reset();
        } else {
            const std::runtime_error error("specificDataToClear names " + name + ", which the save does not have");
            Log::Warning(error.what());
            platform::CrashReports::Record(error);
        }
    }
    Hold(GameManager::Instance()->gameData);
    DataCleared = true;
    _requiresPartialDataClear = false;
    SaveGameData(SaveMode::WithServerTimestamp);
    CreateVersionData();
}

void SaveManager::CreateVersionData() {
    SaveStore::Write(VersionFile, Reflect(BuildVersion{BuildSettings::Load()->buildVersion}));
}

// Compares the declared type of each shared field, not that of the object in it, and takes the
// first match. The place found may still hold null.
Place SaveManager::FindSubRecord(const Type& type) {
    for (const Field& field : TypeOf<UI::GameData>().fields) {
        if (field.shape->kind == Shape::Kind::Shared && &field.shape->type() == &type) return field.In(Reflect(Held()));
    }
    Log::Info("SaveData not found{}", type.name);
    return {};
}

void SaveManager::SaveSubRecord(const SharedRecord& instance) {
    if (!HoldsLoadedRecord()) return;
    const Place field = FindSubRecord(*instance.type);
    if (!field || !field.Point(instance)) return Log::Info("Can't save instance: {}", instance.type->name);
    // Written without a new stamp, so lastSaveTime stays that of the last full save.
    SaveStore::Write(RootFile, Reflect(Held()));
}

}  // namespace Managers
