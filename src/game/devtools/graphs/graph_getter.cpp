/*
 * Supplies the difficulty graphs with data. GraphGetter hands a planned curve from GraphAdapter to
 * the Window_Graph on its node, and LiveDataGraph adds a live count to another graph every
 * GraphStepDuration. Both wait a few seconds first, because the curves and their step come from
 * the adapter.
 */
#include "game/devtools/graphs/graph_getter.h"

#include "game/battle/flow/level_manager.h"
#include "game/battle/units/difficulty/graph_adapter.h"
#include "game/devtools/graphs/battle_counts.h"
#include "game/devtools/graphs/window_graph.h"

namespace {

constexpr float CurveDelay = 2;
constexpr float SamplingDelay = 3;

}  // namespace

DEFINE_TYPE(GraphGetter) {
    FIELD(graphType);
    OPERATION(UpdateGraph);
}

void GraphGetter::OnEnable() { CallAfter(CurveDelay, &GraphGetter::UpdateGraph); }

void GraphGetter::UpdateGraph() {
    const Ref<GraphAdapter> adapter = GraphAdapter::Instance();
    const auto& curve = graphType == GraphType::Enemy ? adapter->EnemyGraph() : adapter->AllyGraph();
    // Without a curve the graph keeps the data it had.
    if (!curve) return;
    const Ref<Window_Graph> graph = Get<Window_Graph>();
    graph->graphData = curve;
    // Must follow the assignment, since GetDatas copies its values out of graphData.
    graph->GetDatas();
}

DEFINE_TYPE(LiveDataGraph) {
    FIELD(graph).Required();
    FIELD(liveDataType);
    OPERATION(LateStart);
    OPERATION(UpdateData);
}

void LiveDataGraph::OnStart() { CallAfter(SamplingDelay, &LiveDataGraph::LateStart); }

void LiveDataGraph::LateStart() {
    const float step = GraphAdapter::Instance()->GraphStepDuration;
    // Until the curves are fitted to the battle there is no step to sample at, and every frame would be a point.
    if (step <= 0) return CallAfter(SamplingDelay, &LiveDataGraph::LateStart);
    // The delay of 0 puts the first sample at the start of the first step and not at its end.
    CallEvery(0, step, &LiveDataGraph::UpdateData);
}

void LiveDataGraph::UpdateData() {
    int32_t value = 0;
    if (liveDataType == LiveDataTypes::EnemyCount) {
        value = BattleCounts::GoalValue(GoalSystem::GoalNames::SoldierKilled) +
                BattleCounts::GoalValue(GoalSystem::GoalNames::PlaneKilled);
    } else if (Managers::LevelManager::InstanceExists()) {
        value = Managers::LevelManager::Instance()->AllyCountLive();
    }
    graph->AddValue(value);
    // The 0 is drawn before sampling stops: counts of 12, 7 and 0 give three points. A missing
    // battle also reads as 0 and ends the sampling.
    if (value == 0) CancelCall(&LiveDataGraph::UpdateData);
}
