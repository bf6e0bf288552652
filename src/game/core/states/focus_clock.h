#pragma once

#include "engine/base/date_time.h"

/// Counts in the menu's statistics how long the game was out of focus.
class FocusClock {
public:
    void CalculateAppLostFocusDuration(bool hasFocus);

private:
    std::optional<DateTime> lastFocus;
};
