#pragma once

#include "game/battle/units/difficulty/graph_data.h"
#include "game/core/singleton.h"

namespace DynamicDifficulty {
class DifficultyEvaluator;
}

/// Fits the chosen curves to this battle's head counts and length.
class GraphAdapter : public AutoCleanupSingleton<GraphAdapter> {
    DECLARE_TYPE(GraphAdapter, AutoCleanupSingleton<GraphAdapter>);

public:
    void StartAdapt(std::shared_ptr<GraphData> enemyGraph, std::shared_ptr<GraphData> allyGraph);
    void AdaptNewGraph(const std::shared_ptr<GraphData>& newEnemyGraph, const std::shared_ptr<GraphData>& newAllyGraph);
    /// Starts at `soldierCount`, meets the source at its last entry, and never rises.
    std::shared_ptr<GraphData> AdaptGraphToSoldierCount(const GraphData& sourceGraph, int32_t soldierCount);

    /// Null until the battle has been counted.
    const std::shared_ptr<GraphData>& EnemyGraph() const { return _adaptedEnemyGraph; }
    const std::shared_ptr<GraphData>& AllyGraph() const { return _adaptedAllyGraph; }

    float GraphStepDuration = 0;

private:
    void OnStart() override;
    void LateStartChooser();
    void LateStartNormal();
    void LateStartAntiair();
    void FitToBattle();
    static float CollecLevelSpawnDuration();

    std::shared_ptr<GraphData> sourceEnemyGraph, sourceAllyGraph;
    Ref<DynamicDifficulty::DifficultyEvaluator> _de;
    std::shared_ptr<GraphData> _adaptedEnemyGraph, _adaptedAllyGraph;
    float _additiveTimePerLevel = 40;
    int32_t startEnemyCount = 0;
    int32_t startAllyCount = 0;
};
