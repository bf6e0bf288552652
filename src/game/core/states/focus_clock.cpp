#include "game/core/states/focus_clock.h"

#include "game/progression/statistics/statistics_manager.h"

void FocusClock::CalculateAppLostFocusDuration(bool hasFocus) {
    const auto statistics = Managers::StatisticsManager::Instance();
    statistics->SetInteger("AppLostFocusCount", 1);
    if (!hasFocus) {
        lastFocus = DateTime::Now();
    } else if (lastFocus) {
        // Focus that was lost before this scene began has no start to count from.
        statistics->ChangeDeltaInteger("AppLostFocusDuration", ToInt((DateTime::Now() - *lastFocus).TotalSeconds()));
    }
}
