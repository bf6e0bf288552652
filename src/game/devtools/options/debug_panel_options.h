#pragma once

#include <string>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/event.h"
#include "platform/services/crash_reports.h"

struct DebugOption;
enum class GraphName;
enum class DifficultyProfiles;

/// What the debug panel offers: the saved tuning and switches, and actions that test, grant or complete things.
class DebugPanelOptions {
public:
    using CrashKind = platform::CrashReports::CrashKind;

    /// Made on first use, and the same for the rest of the run.
    static DebugPanelOptions& Instance();
    /// The rows of the panel, each category in order.
    std::vector<DebugOption> Rows();

    /// Raised by every setter with the option's name, once the value is stored, changed or not.
    Event<std::string> PropertyChanged;

    // Controls
    float SwipeLogBase() const;
    void SetSwipeLogBase(float value);
    float Sensitivity() const;
    void SetSensitivity(float value);
    bool CounterDragEnabled() const;
    void SetCounterDragEnabled(bool value);
    float CounterDragPower() const;
    void SetCounterDragPower(float value);
    float CounterDragFallOff() const;
    void SetCounterDragFallOff(float value);
    void PlayHaptic();
    void PlayVibrate();

    // Device options
    void Save();
    CrashKind CrashMode() const { return crashMode; }
    void SetCrashMode(CrashKind value);
    void Crash();
    void WeaponCardCrash();
    void ChangeMaxFps30();
    void ChangeMaxFps60();

    // Debug options
    bool ShowGraphs() const;
    void SetShowGraphs(bool value);
    bool ShowDifficultyGraphs() const;
    void SetShowDifficultyGraphs(bool value);
    void ResetTutorial();
    void SetTutorialCompleted();
    void SendNotification();
    void CancelNotification();

    // Cheats
    void CompleteAllDailyMissions();
    void GainNextDaily();
    void UnlockAllLevels();
    int32_t ChosenLevelId() const { return chosenLevelId; }
    void SetChosenLevelId(int32_t value);
    void OpenLevel();
    void GainEnergy();
    void GainCoins();
    void GainDiamonds();
    void GainPowerUps();
    void GainXp1M();
    void ThreeStarsEveryLevel();
    void WinLevel();
    void KillPlayer();
    void DepleteAmmo();
    void CompleteRandomObjectives();
    void GiveCommonChest();
    void GiveRareChest();
    void GiveEpicChest();
    void FreezeTime();
    void UnfreezeTime();
    void GiveWeaponCards();

    // Dynamic difficulty
    bool ActivateDynamicDifficulty() const;
    void SetActivateDynamicDifficulty(bool value);
    GraphName DifficultyGraph() const;
    void SetDifficultyGraph(GraphName value);
    DifficultyProfiles ChangeDifficultyProfile() const;
    void SetChangeDifficultyProfile(DifficultyProfiles value);

    // The backend
    void CopyToken();
    const std::string& HostUrlString() const { return hostUrl; }
    void SetHostUrlString(std::string value);
    /// Takes only an empty text, which restores the built-in address, or a well-formed base address.
    void ChangeApiHost();

    void PlayVibratePeek();
    void PlayVibrateNope();
    void PlayVibratePop();
    void RewardedIntAd();
    void IntAd();
    void RewardedAd();

private:
    void SaveSettings();
    void RefreshChestList();
    void Stored(const std::string& name, bool persisted);
    void GiveChest(int32_t grade);
    void SetEveryLevelStatus(int32_t status);

    int32_t chosenLevelId = 0;
    std::string hostUrl;
    CrashKind crashMode = CrashKind::Abort;
};

/// Whether text may serve as the backend's base address: http or https, a host, a port and a path, nothing more.
bool IsWellFormedBaseAddress(std::string_view text);
