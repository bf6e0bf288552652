#pragma once

#include "engine/data/asset.h"
#include "game/core/save/saveable.h"

namespace Managers {

/// One named counter, with the scope that says when it goes back to zero.
struct StatisticsPair {
    DECLARE_RECORD(StatisticsPair);

    enum class StatisticsValueType { Int, Float, String };
    enum class StatisticsType { Level, AllTime, Session, Daily, Weekly, MainMenu };

    /// The values are not compared.
    bool operator==(const StatisticsPair& other) const {
        return Key == other.Key && sValueType == other.sValueType && sType == other.sType;
    }

    std::string Key;
    ::Value Value = 0;
    StatisticsValueType sValueType = StatisticsValueType::Int;
    StatisticsType sType = StatisticsType::Level;
};

/// The statistics as they are saved.
struct StatisticsManagerSaveData : Saveable<StatisticsManagerSaveData> {
    DECLARE_RECORD(StatisticsManagerSaveData);

    std::vector<StatisticsPair> _statistics;
};

}  // namespace Managers

namespace Assets::Scripts::UI::MainScreen::Shop::Panels {

/// The catalogue of statistics: every key with its value type, scope and start value.
class StatisticsManagerInitData : public Asset {
    DECLARE_TYPE(StatisticsManagerInitData, Asset);

public:
    std::vector<Managers::StatisticsPair> initialStatisticsList;

private:
    void OnLoaded() override;

    /// Integers that start at 0, by scope; they join the list when it is loaded.
    std::map<Managers::StatisticsPair::StatisticsType, std::vector<std::string>> counters;
};

}  // namespace Assets::Scripts::UI::MainScreen::Shop::Panels
