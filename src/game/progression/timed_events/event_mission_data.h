#pragma once

#include "game/core/save/saveable.h"

/// The player's tries and score in the current timed event.
struct EventMissionData : Saveable<EventMissionData> {
    DECLARE_RECORD(EventMissionData);

    /// When the day's tries were last refilled.
    DateTime LastCheckDateTime;
    int32_t CurrentEventEnergy = 0;
    int32_t EventXP = 0;
    /// The one-time fill of the tries was done in this event.
    bool OverflowEnergy = false;
    std::string CurrentEventName;
};
