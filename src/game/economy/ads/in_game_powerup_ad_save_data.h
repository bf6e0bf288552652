#pragma once

#include "game/core/save/saveable.h"

/// How many power-ups the player may still earn by watching ads.
struct InGamePowerupAdSaveData : Saveable<InGamePowerupAdSaveData> {
    DECLARE_RECORD(InGamePowerupAdSaveData);
    static constexpr int32_t UsesPerBatch = 3;

    /// Refills the allowance two full days after the first ad of a batch.
    static bool IsAdAvailable();
    static void SpendUse();

    DateTime LastTime;
    int32_t AdUsesLeft = UsesPerBatch;
};
