/*
 * Registers the counter records and, once the catalogue is loaded, turns it into one flat list:
 * listed pairs take the kind their type declares, then the bare keys grouped by scope join as
 * integers.
 */
#include "game/progression/statistics/statistics_pair.h"

namespace Managers {

DEFINE_TYPE(StatisticsPair) {
    FIELD(Key).Required();
    FIELD(Value);
    FIELD(sValueType);
    FIELD(sType);
}

DEFINE_TYPE(StatisticsManagerSaveData) { FIELD(_statistics); }

}  // namespace Managers

namespace Assets::Scripts::UI::MainScreen::Shop::Panels {

DEFINE_TYPE(StatisticsManagerInitData) {
    FIELD(initialStatisticsList);
    FIELD(counters);
}

void StatisticsManagerInitData::OnLoaded() {
    using enum Managers::StatisticsPair::StatisticsValueType;
    // Content writes every scalar as text, and a saved value must keep its kind.
    for (Managers::StatisticsPair& pair : initialStatisticsList) {
        if (pair.sValueType == Int) pair.Value = pair.Value.AsInt();
        if (pair.sValueType == Float) pair.Value = pair.Value.AsDouble();
        if (pair.sValueType == String) pair.Value = pair.Value.AsText();
    }
    for (const auto& [scope, keys] : counters) {
        // Value and type keep their defaults, so a key under Daily becomes an Int of 0 with scope
        // Daily.
        for (const std::string& key : keys) initialStatisticsList.push_back({.Key = key, .sType = scope});
    }
}

}  // namespace Assets::Scripts::UI::MainScreen::Shop::Panels
