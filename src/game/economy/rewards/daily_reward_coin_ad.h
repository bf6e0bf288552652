#pragma once

#include "game/core/save/saveable.h"
#include "game/core/singleton.h"

/// The shop's offer of coins for watching an ad, twice a day.
class DailyRewardCoinAd : public AutoCleanupSingleton<DailyRewardCoinAd> {
    DECLARE_TYPE(DailyRewardCoinAd, AutoCleanupSingleton<DailyRewardCoinAd>);

public:
    static constexpr int32_t maxRewardCount = 2;

    /// How many ads are left today.
    struct DailyRewardCount : Saveable<DailyRewardCount> {
        DECLARE_RECORD(DailyRewardCount);

        int32_t CurrentRewardCount = maxRewardCount;
        DateTime LastCheckDateTime;
    };

    /// True when the device's date has changed and the allowance starts afresh.
    bool CheckCoinAdReset();
    void OpenAd();
    void RewardCoinAd();
    bool CheckCurrentRewardCount() const { return GetCurrentRewardCount() > 0; }
    int32_t GetCurrentRewardCount() const;

private:
    void OnStart() override { CheckCoinAdReset(); }
};
