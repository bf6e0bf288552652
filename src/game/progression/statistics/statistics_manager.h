#pragma once

#include "game/core/singleton.h"
#include "game/progression/statistics/statistics_pair.h"

namespace Managers {

/// The named counters that battles and menus write, and that objectives, XP and the analysis records read.
class StatisticsManager : public ScriptableSingleton<StatisticsManager> {
    DECLARE_TYPE(StatisticsManager, ScriptableSingleton<StatisticsManager>);

public:
    using StatisticsValueType = StatisticsPair::StatisticsValueType;
    using StatisticsType = StatisticsPair::StatisticsType;

    /// Loads or seeds the store on the first call of a run.
    static Ref<StatisticsManager> Instance();

    /// A missing key, or one of another value type, reads as zero or empty.
    int32_t GetInteger(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    /// A write creates a missing key, and leaves one of another value type alone.
    void SetInteger(std::string_view key, int32_t value);
    void ChangeDeltaInteger(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    const std::vector<StatisticsPair>& DefinitionsData() const;
    /// Null when the catalogue lacks the key.
    const StatisticsPair* FindStatisticsPairFromDefinitions(std::string_view key) const;

    void ResetLevelStatistics() { Reset(StatisticsType::Level); }
    void ResetSessionStatistics() { Reset(StatisticsType::Session); }
    void ResetDailyStatistics() { Reset(StatisticsType::Daily); }
    void ResetWeeklyStatistics() { Reset(StatisticsType::Weekly); }
    void ResetMenuStatistics() { Reset(StatisticsType::MainMenu); }

    /// Hands the counters to their save record, and with the flag writes its file.
    void SaveStatistics(bool saveSaveableAfterSetting);
    void OnApplicationPaused() { SaveStatistics(true); }
    void CloudLoadStatisticsData(const StatisticsManagerSaveData& statisticsData);

    float CurrentElapsedTime() const { return _currentElapsedTime; }
    float TotalElapsedTime() const { return _totalElapsedTime; }
    void SetCurrentElapsedTime(float seconds) { _currentElapsedTime = std::max(seconds, 0.0f); }
    void SetTotalElapsedTime(float seconds) { _totalElapsedTime = std::max(seconds, 0.0f); }
    /// Adds this frame to the battle's time.
    void LevelElapsedTimer() { SetCurrentElapsedTime(_currentElapsedTime + Time::Delta()); }
    void ResetLevelElapsedTime() { _currentElapsedTime = 0; }
    void ResetElapsedTime() { _currentElapsedTime = _totalElapsedTime = 0; }
    float DeathPerSecondCount() const;
    /// Folds the battle's time and kills into the totals.
    void LevelOverLog();
    /// The battle's hits, in percent of the rounds spent.
    static float CalculatePlayerAccuracy();

private:
    void FirstInitialize();
    void Initialize();
    static void InstansiateCallbackProvider();
    void CheckAndCorrectStatisticsTypes();

    const ::Value* FindValue(std::string_view key, StatisticsValueType valueType) const;
    void Write(std::string_view key, ::Value value, StatisticsValueType valueType);
    void AddNewStatisticPairToSaveData(std::string_view key, ::Value value, StatisticsValueType valueType);
    void Reset(StatisticsType scope);
    static void ResetValue(StatisticsPair& stat);

    void DebugLogKilledCount() const;
    void AddCurrentTimeToTotalElapsedTime();
    void AddCurrentKilledSoldierToTotalKilledSoldier();

    std::vector<StatisticsPair> _statistics;
    float _totalElapsedTime = 0;
    float _currentElapsedTime = 0;
    bool _isInitialized = false;
};

/// Saves the statistics when the application pauses or quits.
class StatisticsManagerCallbackProvider : public Component {
    DECLARE_TYPE(StatisticsManagerCallbackProvider, Component);

    void OnPauseChanged(bool paused) override;
    void OnQuit() override;
};

}  // namespace Managers
