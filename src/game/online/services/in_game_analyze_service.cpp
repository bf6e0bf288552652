/*
 * Uploads one record of battle statistics to the data host. The caller fills an InGameAnalyzeData,
 * wraps it in the create input and calls Create, which posts it and returns the backend's copy in
 * a record of the same shape. Nothing here computes or checks the figures.
 */
#include "game/online/services/in_game_analyze_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::InGameAnalyze::Dto {

// Repeats the members of the header's struct in the same order, which makes the two lists easy to
// compare. A new statistic needs a line in both places.
DEFINE_TYPE(InGameAnalyzeData) {
    FIELD(DeviceOS);
    FIELD(AppVersion);
    FIELD(UserSessionNumber);
    FIELD(MissionSessionNumber);
    FIELD(LevelName);
    FIELD(TryCount);
    FIELD(IsDifficultySetAtStart);
    FIELD(IsDifficultySetAtFinish);
    FIELD(WeaponName);
    FIELD(WeaponLevel);
    FIELD(IsCompleted);
    FIELD(IsUnCompleted);
    FIELD(IsSurrender);
    FIELD(IsSuccess);
    FIELD(IsFail);
    FIELD(IsUniquePlay);
    FIELD(SessionTime);
    FIELD(IsLastManStandingStart);
    FIELD(TotalXP);
    FIELD(Accuracy);
    FIELD(EnemyKillXP);
    FIELD(AlliedLeftXP);
    FIELD(PowerUpUsedXP);
    FIELD(AccuracyBonus);
    FIELD(HeadshotXP);
    FIELD(GroupKillXP);
    FIELD(NoPowerUpUseOne);
    FIELD(NoPowerUpUseTwo);
    FIELD(NoPowerUpUseThree);
    FIELD(NoPurchasedUpUseOne);
    FIELD(NoPurchasedUpUseTwo);
    FIELD(NoPurchasedUpUseThree);
    FIELD(NoRewardedUpUseOne);
    FIELD(NoRewardedUpUseTwo);
    FIELD(NoRewardedUpUseThree);
    FIELD(PowerUpOneStartingInventory);
    FIELD(PowerUpTwoStartingInventory);
    FIELD(PowerUpThreeStartingInventory);
    FIELD(IsRewardAdWatch);
    FIELD(WeaponOverheatCount);
    FIELD(ManuelReloadCount);
    FIELD(AutoReloadCount);
    FIELD(ZoomOpenedCount);
    FIELD(SkipTutorial);
    FIELD(SkipCutScene);
    FIELD(PauseCount);
    FIELD(DebuggerOpenedCount);
    FIELD(SensitivityLastValue);
    FIELD(AppLostFocusCount);
    FIELD(AppLostFocusDuration);
    FIELD(SecondaryAmmoSpent);
    FIELD(SecondaryAmmoInventory);
    FIELD(SecondaryAmmoEnergy);
}

// The statistics sit one level down, under data, so a member added to InGameAnalyzeData needs no
// change to this wrapper or to the reply.
DEFINE_TYPE(InGameAnalyzeCreateInput) { FIELD(data); }

DEFINE_TYPE(InGameAnalyzeDto) { FIELD(data); }

}  // namespace VeltoHttpService::Velto::InGameAnalyze::Dto

namespace VeltoHttpService::Velto::InGameAnalyze {

DEFINE_TYPE(InGameAnalyzeService) {}

// Each call makes its own POST with no check for repeats, so calling twice for one battle sends
// the record twice.
void InGameAnalyzeService::Create(const InGameAnalyzeCreateInput& input, Owner owner, OnResult<InGameAnalyzeDto> result,
                                  OnError err) {
    constexpr Route route{Method::Post, DataHost, "api/services/app/InGameAnalyzeClient/Create"};
    route.Call(*this, input, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::InGameAnalyze
