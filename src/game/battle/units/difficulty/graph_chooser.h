/*
 * Declares the holder of five pairs of curves, one pair for each planned outcome, and of the
 * outcome in force. SetGraphs starts a battle on the current pair, and UpdateGraphs swaps the pair
 * while it runs.
 */
#pragma once

#include "game/core/settings/common_settings.h"

class GraphAdapter;
class GraphData;

/// Picks the pair of curves that the battle is steered along.
class GraphChooser : public AutoCleanupSingleton<GraphChooser> {
    DECLARE_TYPE(GraphChooser, AutoCleanupSingleton<GraphChooser>);

public:
    using GraphName = ::GraphName;

    GraphName GetCurrentGraph() const { return currentGraph; }
    void SetGraphs();
    void UpdateGraphs();
    void IncreaseDifficulty();

    // OnStart overwrites this initial value with the outcome from the common settings.
    GraphName currentGraph = GraphName::CrushingWin;

private:
    using Graph = std::shared_ptr<GraphData>;

    void OnStart() override;
    /// The enemies' curve, then the allies'.
    std::pair<Graph, Graph> CurrentPair() const;

    Graph crushingWinEnemyGraph, crushingWinAllyGraph;
    Graph relaxWinEnemyGraph, relaxWinAllyGraph;
    Graph closeToLastStandEnemyGraph, closeToLastStandAllyGraph;
    Graph lastStandEnemyGraph, lastStandAllyGraph;
    Graph loseEnemyGraph, loseAllyGraph;
    Ref<GraphAdapter> _ga;
};
