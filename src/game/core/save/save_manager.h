#pragma once

#include "game/core/save/game_data.h"
#include "game/core/save/save_store.h"

namespace Managers {

/// Loads and writes the root save record that the game manager holds, and its copy in the cloud.
class SaveManager {
public:
    enum class SaveMode { Instant, WithServerTimestamp };
    /// Gets null when no record could be read.
    using CloudDataHandler = std::function<void(std::shared_ptr<UI::GameData>)>;
    using CloudSocialDataHandler = CloudDataHandler;

    /// A root record is ready: loaded, created for the first time or taken from the cloud.
    static inline PerRun<Event<>> SaveGameLoaded;
    static inline PerRun<bool> IsSaveGameLoaded;
    static inline PerRun<bool> DataCleared;
    static inline PerRun<bool> IsFirstSaveCreation;
    static inline PerRun<bool> IsCloudLoadQueued;

    static void SetEncryption();
    static void LoadGameData(bool loadFromCloud);
    /// Does nothing until a record has been loaded.
    static void SaveGameData(SaveMode mode, bool saveToCloud = false);
    /// Writes now what a save that still waits for the backend would write; for a scene that ends.
    static void FinishOutstandingSaves();
    static bool SaveDataExists();
    /// The level progress as last written; null when the file is missing or unreadable.
    static std::shared_ptr<Game::Levels::LevelProgressManager> GetPreviousLevelProgressState();
    static void ClearAllData(bool deletePreferences);

    /// The first sub-record of this type in the root record; null when it is absent.
    template <class T>
    static std::shared_ptr<T> LoadData() {
        const Place field = FindSubRecord(TypeOf<T>());
        return field ? field.Share().template As<T>() : nullptr;
    }
    template <class T>
    static void SaveData(std::shared_ptr<T> instance) {
        SaveSubRecord({&TypeOf<T>(), std::move(instance)});
    }
    template <class T>
    static bool Exists() {
        return LoadData<T>() != nullptr;
    }

    // The cloud copy

    static std::string SerializeGameData(const UI::GameData& obj);
    /// Throws when the text is unreadable.
    static std::shared_ptr<UI::GameData> DeserializeGameData(std::string_view serializedJson);
    /// The held record, stamped with `time`, with the statistics, objectives and lives inside it.
    static std::string MakeCloudText(DateTime time);
    static void SaveDataCloud();
    static void CloudSave(DateTime time);
    /// With `defaultInit`, a fresh game starts when there is no copy.
    static void CloudLoad(bool defaultInit);
    static void LoadCloudSaveOnDemand(std::shared_ptr<UI::GameData> cloudData);
    static void CheckForSocialCloudSave(std::string_view state, const CloudSocialDataHandler& callback);
    static void CheckForCloudSave(CloudDataHandler callback);

private:
    static UI::GameData& Held();
    static bool HoldsLoadedRecord();
    static void Hold(std::shared_ptr<UI::GameData> record);
    static void SetCrashKey(const std::string& text);

    static void LoadDataProcedures();
    static void LoadLocalRecord();
    static void StartFirstSave();
    static void WriteStamped(DateTime time);
    static void WithServerTime(std::function<void(DateTime)> save, std::string_view failurePrefix = {});
    static void CheckForFirstSave();
    static void InvokeSaveGameLoaded();

    static void CheckAndClearAllData();
    static void ClearPartialData();
    static void CreateVersionData();

    static Place FindSubRecord(const Type& type);
    static void SaveSubRecord(const SharedRecord& instance);

    static void AdoptCloudRecord(std::shared_ptr<UI::GameData> record, bool saveToCloud);
    static void ApplyCloudLoadOverrides();
    /// `answered` tells whether the backend said if it keeps a copy; an unreadable copy counts as none.
    using CloudAnswerHandler = std::function<void(std::shared_ptr<UI::GameData> record, bool answered)>;
    static void FetchCloudRecord(CloudAnswerHandler callback);
    static void AskBeforeUploading();
    static void ReportCloudLoadFailure(const std::string& message);

    static inline PerRun<bool> _checkedForFullDataClear;
    static inline PerRun<bool> _requiresPartialDataClear;
    static inline PerRun<bool> _createdFirstSaveInThisSession;
    static inline PerRun<int32_t> _outstandingSaves;
    static inline PerRun<bool> _askingForCloudCopy;
};

}  // namespace Managers
