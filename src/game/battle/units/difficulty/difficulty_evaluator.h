#pragma once

#include "game/core/settings/common_settings.h"

class GraphData;

/// How strongly the dynamic difficulty answers a battle that strays from its curves.
class DifficultyProfile : public Asset {
    DECLARE_TYPE(DifficultyProfile, Asset);

public:
    float maxEnemyDifficultyMultiplier = 1;
    float maxAllyDifficultyMultiplier = 1;
    float minDifficultyMultiplier = 1;
    float enemyGraphVarianceLimitPercentage = 1;
    float allyGraphVarianceLimitPercentage = 1;
    float enemyErrorMultiplier = 1;
    float allyErrorMultiplier = 1;
};

namespace DynamicDifficulty {

class DifficultyChanger;
class DifficultyPuncher;

/// Compares the battle with its curves at every step, and turns the errors into two multipliers.
class DifficultyEvaluator : public Component {
    DECLARE_TYPE(DifficultyEvaluator, Component);

public:
    using DifficultyProfiles = ::DifficultyProfiles;

    void StartEvaluation(std::shared_ptr<GraphData> enemyGraph, std::shared_ptr<GraphData> allyGraph,
                         float stepDuration);
    void UpdateGraphs(std::shared_ptr<GraphData> enemyGraph, std::shared_ptr<GraphData> allyGraph);
    void UpdateSettings();
    void EvaluateCurrentDifficultyMultipliers(int32_t step, int32_t currentEnemyCount, int32_t currentAllyCount);

    float dynamicEnemyDifficultyMultiplier = 1;
    float dynamicAllyDifficultyMultiplier = 1;

private:
    void OnStart() override;
    void OnDisable() override;
    void CollectLevelVariables();
    void EvaluateState();
    /// From neutral at no error to `maximum` at the limit, or to the profile's minimum at its opposite.
    float MultiplierFor(float error, float limit, float maximum) const;
    void DecideToPunch();
    template <class... Values>
    void Trace(fmt::format_string<Values...> pattern, Values&&... values) const {
        if (debug) Log::Info(fmt::format(pattern, std::forward<Values>(values)...));
    }

    bool activated = true;
    bool debug = false;
    std::shared_ptr<DifficultyProfile> profile, high, medium, low;
    std::shared_ptr<GraphData> _enemyCountGraph, _allyCountGraph;
    Ref<DifficultyChanger> _dc;
    Ref<DifficultyPuncher> _dp;
    float _defaultDifficultyMultiplier = 1;
    int32_t _currentStep = 0;
    int32_t _totalAllyCount = 0;
    bool _isFirstRun = true;
};

}  // namespace DynamicDifficulty
