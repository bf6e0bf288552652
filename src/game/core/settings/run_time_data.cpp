/*
 * Registers the fields of the record that scenes use to pass state on, and the manager that holds
 * it. The manager's member is registered under the name `RTDInstance`, so renaming the C++ member
 * leaves that name as it is.
 */
#include "game/core/settings/run_time_data.h"

DEFINE_TYPE(RunTimeData) {
    FIELD(currentMenuSessionGuid);
    FIELD(currentCombatSessionGuid);
    FIELD(isGamePausable);
    FIELD(moveMethod);
    FIELD(lastLevelPlayedIndex);
    FIELD(directToArmoryOnNextMenu);
    FIELD(directToArmoryOnNextMenuWeaponName);
    FIELD(directToChestOpener);
    FIELD(usingAdPowerups);
    FIELD(adPowerupItemName);
    FIELD(leaderboardUIEnable);
    FIELD(EnteringEventLevel);
    FIELD(IsLoading);
    FIELD(goEventPage);
    FIELD(lastCombatStateDuration);
    FIELD(isEventActive);
    FIELD(isNoOverHeatingOn);
    FIELD(willShowAdOnNextMainMenu);
    FIELD(currentAdCondition);
}

DEFINE_TYPE(RunTimeDataManager) { FIELD(_rtdInstance).Named("RTDInstance").RunTime(); }
