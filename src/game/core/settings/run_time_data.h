#pragma once

#include "game/core/singleton.h"

/// How the mission map moves its selection on the next visit of the menu.
enum class AutoMoveMethod { Stay, NextUncompleted, FirstUncompleted, PreviousUncompleted, NextBoss };
/// Why an interstitial would be due after a battle.
enum class AdCondition { level_repeat_lose, level_repeat_win, new3levels, over4replays };

/// What one scene leaves for the next; never saved.
struct RunTimeData {
    DECLARE_RECORD(RunTimeData);
    static constexpr const char* EmptyGuid = "00000000-0000-0000-0000-000000000000";

    std::string currentMenuSessionGuid = EmptyGuid;
    std::string currentCombatSessionGuid = EmptyGuid;
    bool isGamePausable = false;
    AutoMoveMethod moveMethod = AutoMoveMethod::Stay;
    int32_t lastLevelPlayedIndex = -1;
    bool directToArmoryOnNextMenu = false;
    std::string directToArmoryOnNextMenuWeaponName;
    bool directToChestOpener = false;
    bool usingAdPowerups = false;
    std::string adPowerupItemName;
    bool leaderboardUIEnable = false;
    bool EnteringEventLevel = false;
    bool IsLoading = false;
    bool goEventPage = false;
    int32_t lastCombatStateDuration = 0;
    bool isEventActive = false;
    bool isNoOverHeatingOn = false;
    bool willShowAdOnNextMainMenu = false;
    AdCondition currentAdCondition = AdCondition::level_repeat_lose;
};

/// Holds the run's one blackboard.
class RunTimeDataManager : public ScriptableSingleton<RunTimeDataManager> {
    DECLARE_TYPE(RunTimeDataManager, ScriptableSingleton<RunTimeDataManager>);

public:
    static RunTimeData& RTDInstance() { return Instance()->_rtdInstance; }

private:
    RunTimeData _rtdInstance;
};
