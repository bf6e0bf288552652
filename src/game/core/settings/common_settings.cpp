/*
 * Keeps one settings record in memory for the run and fills it on first access, from the save
 * store or else from the manager asset's defaults. Defaults are written out at once, so the next
 * load finds a file. When all data is cleared only the flag drops, and the next access loads
 * again.
 */
#include "game/core/settings/common_settings.h"

#include "game/core/save/save_store.h"

namespace {

constexpr std::string_view FileName = "CommonSettings";

/// The loaded record, which goes when all data is cleared.
struct LoadedSettings {
    LoadedSettings() {
        SaveStore::Cleared->Subscribe(WholeRun(), [this] { isLoaded = false; });
    }

    CommonSettings record;
    bool isLoaded = false;
};
PerRun<LoadedSettings> loaded;

// Copies into the one record instead of replacing it, so references from
// `CommonSettingsInstance()` stay valid and show the new values.
void Keep(const CommonSettings& settings) {
    loaded->record = settings;
    loaded->isLoaded = true;
}

}  // namespace

DEFINE_TYPE(CommonSettings) {
    FIELD(showGraphs);
    FIELD(AllowDownloads);
    FIELD(swipeAccelerationLogBase);
    FIELD(AimAssistEnabled);
    FIELD(CounterDragEnabled);
    FIELD(AssistUpdateMode);
    FIELD(Aggressiveness);
    FIELD(AssisterRadius);
    FIELD(AssisterDistance);
    FIELD(Sensitivity);
    FIELD(ZoomMultiplier);
    FIELD(CounterDragPower);
    FIELD(CounterDragFallOffSpeed);
    FIELD(CurrentControlMode);
    FIELD(killerMortarCooldown);
    FIELD(missingMortarCooldown);
    FIELD(raycastCooldown);
    FIELD(activateDynamicDifficulty);
    FIELD(graphName);
    FIELD(difficultyProfile);
    FIELD(showDifficultyGraphs);
}

DEFINE_TYPE(CommonSettingsManager) { FIELD(defaultSettings); }

CommonSettings& CommonSettingsManager::CommonSettingsInstance() {
    if (!loaded->isLoaded) LoadCommonSettingsInstance();
    return loaded->record;
}

void CommonSettingsManager::LoadCommonSettingsInstance() {
    if (const auto saved = SaveStore::Load<CommonSettings>(FileName)) {
        Log::Info("Load common settings");
        Keep(*saved);
    } else {
        Log::Info("Create common settings");
        CreateDefaultCommonSettings();
    }
}

void CommonSettingsManager::CreateDefaultCommonSettings() {
    // This must come before the save: saving goes through `CommonSettingsInstance()`, which with
    // `isLoaded` still false would load, find no file and come back here without end.
    Keep(Instance()->defaultSettings);
    SaveCommonSettings();
}

// A save before any load first fetches the record, so blank values are not written over a file.
// The leading `::` picks the free function, as assets have a `Reflect` member too.
void CommonSettingsManager::SaveCommonSettings() { SaveStore::Write(FileName, ::Reflect(CommonSettingsInstance())); }
