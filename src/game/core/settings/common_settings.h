/*
 * Declares the settings record and the manager that loads, saves and hands it out. Callers change
 * the record through the reference they get, and nothing reaches the file until
 * `SaveCommonSettings()` runs. Without a saved file the values come from the manager asset's
 * `defaultSettings`, not from the initialisers in the record.
 */
#pragma once

#include "game/core/singleton.h"

enum class AssistUpdate { OnShoot, Continuous, OnTriggerPull };
enum class ControlMode { MobilePan, MobileJoystick, Mouse };
enum class GraphName { CrushingWin, RelaxWin, CloseToLastStand, LastStand, Lose };
enum class DifficultyProfiles { High, Medium, Low };

/// The saved tuning and switches of the whole game.
struct CommonSettings {
    DECLARE_RECORD(CommonSettings);

    bool showGraphs = false;
    bool AllowDownloads = false;
    float swipeAccelerationLogBase = 2;
    bool AimAssistEnabled = false;
    bool CounterDragEnabled = false;
    AssistUpdate AssistUpdateMode = AssistUpdate::OnShoot;
    float Aggressiveness = 0;
    float AssisterRadius = 0;
    float AssisterDistance = 0;
    float Sensitivity = 0;
    float ZoomMultiplier = 0;
    float CounterDragPower = 0;
    float CounterDragFallOffSpeed = 0;
    ControlMode CurrentControlMode = ControlMode::MobilePan;
    float killerMortarCooldown = 0;
    float missingMortarCooldown = 0;
    float raycastCooldown = 0;
    bool activateDynamicDifficulty = false;
    GraphName graphName = GraphName::CrushingWin;
    DifficultyProfiles difficultyProfile = DifficultyProfiles::High;
    bool showDifficultyGraphs = false;
};

/// Keeps the common settings and their file; its asset holds the defaults.
class CommonSettingsManager : public ScriptableSingleton<CommonSettingsManager> {
    DECLARE_TYPE(CommonSettingsManager, ScriptableSingleton<CommonSettingsManager>);

public:
    /// Loaded on first use.
    static CommonSettings& CommonSettingsInstance();
    // Reads the file even when a record is already loaded, so unsaved changes in memory are lost.
    static void LoadCommonSettingsInstance();
    // Overwrites both the record in memory and the file with the asset's defaults.
    static void CreateDefaultCommonSettings();
    static void SaveCommonSettings();

private:
    // Copied into the live record and never handed out, so play does not alter it.
    CommonSettings defaultSettings;
};
