/*
 * Selects the pair of curves for the current battle outcome and hands it to GraphAdapter. OnStart
 * takes the outcome from the common settings and begins the adaptation, while IncreaseDifficulty
 * moves one outcome on and replaces the curves of the running battle.
 */
#include "game/battle/units/difficulty/graph_chooser.h"

#include "game/battle/units/difficulty/graph_adapter.h"

DEFINE_TYPE(GraphData) { FIELD(datas).Required().Main(); }

DEFINE_TYPE(GraphChooser) {
    FIELD(currentGraph).RunTime();
    FIELD(crushingWinEnemyGraph);
    FIELD(crushingWinAllyGraph);
    FIELD(relaxWinEnemyGraph);
    FIELD(relaxWinAllyGraph);
    FIELD(closeToLastStandEnemyGraph);
    FIELD(closeToLastStandAllyGraph);
    FIELD(lastStandEnemyGraph);
    FIELD(lastStandAllyGraph);
    FIELD(loseEnemyGraph);
    FIELD(loseAllyGraph);
}

void GraphChooser::OnStart() {
    // The adapter must be found before SetGraphs, which does nothing without it.
    _ga = Get<GraphAdapter>();
    currentGraph = CommonSettingsManager::CommonSettingsInstance().graphName;
    SetGraphs();
}

std::pair<GraphChooser::Graph, GraphChooser::Graph> GraphChooser::CurrentPair() const {
    switch (currentGraph) {
        case GraphName::CrushingWin: return {crushingWinEnemyGraph, crushingWinAllyGraph};
        case GraphName::RelaxWin: return {relaxWinEnemyGraph, relaxWinAllyGraph};
        case GraphName::CloseToLastStand: return {closeToLastStandEnemyGraph, closeToLastStandAllyGraph};
        case GraphName::LastStand: return {lastStandEnemyGraph, lastStandAllyGraph};
        case GraphName::Lose: return {loseEnemyGraph, loseAllyGraph};
    }
    // A value outside the named outcomes yields two null curves, which GraphAdapter declines to
    // use.
    return {};
}

void GraphChooser::SetGraphs() {
    const auto [enemies, allies] = CurrentPair();
    if (_ga) _ga->StartAdapt(enemies, allies);
}

void GraphChooser::UpdateGraphs() {
    const auto [enemies, allies] = CurrentPair();
    if (_ga) _ga->AdaptNewGraph(enemies, allies);
}

void GraphChooser::IncreaseDifficulty() {
    // Relies on the outcomes being numbered in order of difficulty with Lose as the last, where
    // further calls have no effect.
    if (currentGraph >= GraphName::Lose) return;
    currentGraph = static_cast<GraphName>(static_cast<int32_t>(currentGraph) + 1);
    Log::Info("Difficulty set to: {}", NameOf(currentGraph));
    UpdateGraphs();
}
