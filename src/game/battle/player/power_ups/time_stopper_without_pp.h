#pragma once

#include "game/core/singleton.h"

/// A flat tint that stands in for the slow-motion look when post-processing is off.
class TimeStopperWithoutPP : public AutoCleanupSingleton<TimeStopperWithoutPP> {
    DECLARE_TYPE(TimeStopperWithoutPP, AutoCleanupSingleton<TimeStopperWithoutPP>);

public:
    void Enable2DTimeStopper() { Show(true); }
    void Disable2DTimeStopper() { Show(false); }

private:
    void Show(bool shown);
};
