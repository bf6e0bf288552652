#pragma once

#include "game/core/singleton.h"

/// The player's kills in an event battle.
struct EventStats {
    DECLARE_RECORD(EventStats);

    int32_t Kills = 0;
    int32_t HeadShots = 0;
};

/// How often one scoring deed was done in an event battle.
struct StatsXPData {
    DECLARE_RECORD(StatsXPData);

    std::string key;
    int32_t count = 0;
    int32_t xp = 0;
};

/// Keeps the tallies that an event battle is scored by.
class EventStatsManager : public AutoCleanupSingleton<EventStatsManager> {
    DECLARE_TYPE(EventStatsManager, AutoCleanupSingleton<EventStatsManager>);

public:
    /// Counts one more in every tally with this key.
    void SetXpData(std::string_view key);
    int32_t GetXpData(std::string_view key) const;

    ::EventStats EventStats;
    std::vector<StatsXPData> StatsXpData;
};
