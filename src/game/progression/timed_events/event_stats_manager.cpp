/*
 * Counts scoring deeds by key; only keys already listed in StatsXpData are counted, and others are
 * ignored.
 */
#include "game/progression/timed_events/event_stats_manager.h"

DEFINE_TYPE(EventStats) {
    FIELD(Kills);
    FIELD(HeadShots);
}

DEFINE_TYPE(StatsXPData) {
    FIELD(key).Main();
    FIELD(count);
    FIELD(xp);
}

DEFINE_TYPE(EventStatsManager) {
    FIELD(EventStats).RunTime();
    FIELD(StatsXpData);
}

void EventStatsManager::SetXpData(std::string_view key) {
    for (StatsXPData& tally : StatsXpData) {
        if (tally.key == key) ++tally.count;
    }
}

int32_t EventStatsManager::GetXpData(std::string_view key) const {
    // Reads the first tally with the key, and 0 for an unknown one.
    const auto tally = std::ranges::find(StatsXpData, key, &StatsXPData::key);
    return tally == StatsXpData.end() ? 0 : tally->count;
}
