/*
 * Keeps a saved count of ad uses that refills by elapsed days.
 */
#include "game/economy/ads/in_game_powerup_ad_save_data.h"

DEFINE_TYPE(InGamePowerupAdSaveData) {
    FIELD(LastTime);
    FIELD(AdUsesLeft);
}

bool InGamePowerupAdSaveData::IsAdAvailable() {
    if ((DateTime::Now() - Data().LastTime).Days() > 1) Data().AdUsesLeft = UsesPerBatch;
    return Data().AdUsesLeft > 0;
}

void InGamePowerupAdSaveData::SpendUse() {
    // Only the first use of a full batch starts the clock.
    if (Data().AdUsesLeft == UsesPerBatch) Data().LastTime = DateTime::Now();
    --Data().AdUsesLeft;
    Save();
}
