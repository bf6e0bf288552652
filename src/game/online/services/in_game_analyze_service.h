/*
 * Declares the statistics of a battle, the wrappers that carry them to and from the backend, and
 * the service that uploads them. The data struct is a plain holder: callers set its members, and
 * no member is derived from another.
 */
#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::InGameAnalyze::Dto {

/// What the player did in one battle.
struct InGameAnalyzeData {
    DECLARE_RECORD(InGameAnalyzeData);

    // Numbers and flags start at zero or false, so a value that was not set looks the same as a
    // measured zero.
    std::string DeviceOS;
    std::string AppVersion;
    std::string UserSessionNumber;
    std::string MissionSessionNumber;
    std::string LevelName;
    int32_t TryCount = 0;
    // Both difficulty members are strings in spite of their Is prefix, so a test for true or false
    // does not fit them.
    std::string IsDifficultySetAtStart;
    std::string IsDifficultySetAtFinish;
    std::string WeaponName;
    int32_t WeaponLevel = 0;
    // These outcome flags are independent, and nothing here stops two opposite ones from both
    // being true; the code that fills the record has to keep them consistent.
    bool IsCompleted = false;
    bool IsUnCompleted = false;
    bool IsSurrender = false;
    bool IsSuccess = false;
    bool IsFail = false;
    bool IsUniquePlay = false;
    float SessionTime = 0;
    bool IsLastManStandingStart = false;
    // The total is stored beside its parts and not summed here: setting EnemyKillXP to 300 and
    // HeadshotXP to 50 leaves TotalXP at 0 until the caller sets it.
    int64_t TotalXP = 0;
    int64_t Accuracy = 0;
    int64_t EnemyKillXP = 0;
    int64_t AlliedLeftXP = 0;
    int64_t PowerUpUsedXP = 0;
    int64_t AccuracyBonus = 0;
    int64_t HeadshotXP = 0;
    int64_t GroupKillXP = 0;
    int32_t NoPowerUpUseOne = 0;
    int32_t NoPowerUpUseTwo = 0;
    int32_t NoPowerUpUseThree = 0;
    int32_t NoPurchasedUpUseOne = 0;
    int32_t NoPurchasedUpUseTwo = 0;
    int32_t NoPurchasedUpUseThree = 0;
    int32_t NoRewardedUpUseOne = 0;
    int32_t NoRewardedUpUseTwo = 0;
    int32_t NoRewardedUpUseThree = 0;
    int32_t PowerUpOneStartingInventory = 0;
    int32_t PowerUpTwoStartingInventory = 0;
    int32_t PowerUpThreeStartingInventory = 0;
    bool IsRewardAdWatch = false;
    int32_t WeaponOverheatCount = 0;
    int32_t ManuelReloadCount = 0;
    int32_t AutoReloadCount = 0;
    int32_t ZoomOpenedCount = 0;
    // An int32_t, as is SkipCutScene, unlike the bool flags above.
    int32_t SkipTutorial = 0;
    int32_t SkipCutScene = 0;
    int32_t PauseCount = 0;
    int32_t DebuggerOpenedCount = 0;
    float SensitivityLastValue = 0;
    int32_t AppLostFocusCount = 0;
    float AppLostFocusDuration = 0;
    int32_t SecondaryAmmoSpent = 0;
    int32_t SecondaryAmmoInventory = 0;
    int32_t SecondaryAmmoEnergy = 0;
};

/// The record to upload.
struct InGameAnalyzeCreateInput {
    DECLARE_RECORD(InGameAnalyzeCreateInput);

    InGameAnalyzeData data;
};

/// The record as the backend kept it.
struct InGameAnalyzeDto {
    DECLARE_RECORD(InGameAnalyzeDto);

    InGameAnalyzeData data;
};

}  // namespace VeltoHttpService::Velto::InGameAnalyze::Dto

using namespace VeltoHttpService::Velto::InGameAnalyze::Dto;

namespace VeltoHttpService::Velto::InGameAnalyze {

/// Uploads the analysis record of each battle.
class InGameAnalyzeService : public CleanupSingleton<InGameAnalyzeService> {
    DECLARE_TYPE(InGameAnalyzeService, ServiceLoggedBehaviour);

public:
    // The owner and both callbacks have defaults, so a caller can upload a record without handling
    // the outcome.
    void Create(const InGameAnalyzeCreateInput& input, Owner owner = WholeRun(), OnResult<InGameAnalyzeDto> result = {},
                OnError err = {});
};

}  // namespace VeltoHttpService::Velto::InGameAnalyze

using VeltoHttpService::Velto::InGameAnalyze::InGameAnalyzeService;
