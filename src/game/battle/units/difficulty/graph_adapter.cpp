/*
 * Reshapes a pair of planned curves to the head counts and length of the actual battle, then
 * starts the evaluator on them. StartAdapt keeps the sources and waits briefly, after which
 * LateStartChooser counts soldiers or planes, fits both curves and sets the step duration.
 * AdaptNewGraph later replaces the curves using the counts saved at that start.
 */
#include "game/battle/units/difficulty/graph_adapter.h"

#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/difficulty/difficulty_evaluator.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/battle/units/spawning/assault_wave.h"
#include "game/devtools/graphs/graph_toggler.h"

using GoalSystem::GoalManager;
using GoalSystem::GoalNames;

namespace {
/// By then the battle's goals and allies have been counted.
constexpr float StartDelay = 0.1f;
// Caps the first entry of a fitted curve; each later entry is capped by the one before it.
constexpr int32_t HighestCount = 10000;
}  // namespace

DEFINE_TYPE(GraphAdapter) {
    FIELD(_additiveTimePerLevel);
    FIELD(GraphStepDuration).RunTime();
}

void GraphAdapter::OnStart() { _de = Get<DynamicDifficulty::DifficultyEvaluator>(); }

void GraphAdapter::StartAdapt(std::shared_ptr<GraphData> enemyGraph, std::shared_ptr<GraphData> allyGraph) {
    sourceEnemyGraph = std::move(enemyGraph);
    sourceAllyGraph = std::move(allyGraph);
    // If either curve is missing, nothing is scheduled and the evaluation never starts from here.
    if (sourceEnemyGraph && sourceAllyGraph) CallAfter(StartDelay, &GraphAdapter::LateStartChooser);
}

void GraphAdapter::LateStartChooser() {
    // Both branches fill the adapted curves and GraphStepDuration, so one of them must run before
    // StartEvaluation receives these.
    ShootingTrackerSingleton::Instance()->TotalAntiairCount <= 0 ? LateStartNormal() : LateStartAntiair();
    _de->StartEvaluation(_adaptedEnemyGraph, _adaptedAllyGraph, GraphStepDuration);
}

void GraphAdapter::LateStartNormal() {
    Log("--------Graph adapter start -----------");
    startEnemyCount = ToInt(GoalManager::Instance()->GetGoalValue(GoalNames::SoldierKilled));
    startAllyCount = Managers::LevelManager::Instance()->AllyCountLive();
    Log(fmt::format("Total enemy count: {} Total ally count {}", startEnemyCount, startAllyCount));
    FitToBattle();
    Log(fmt::format("Step duration: {}", GraphStepDuration));
    Log("--------Graph adapter end -----------");
}

void GraphAdapter::LateStartAntiair() {
    startEnemyCount = ToInt(GoalManager::Instance()->GetGoalValue(GoalNames::PlaneKilled));
    startAllyCount = ShootingTrackerSingleton::Instance()->TotalAntiairCount;
    Log(fmt::format("Planes: {} {}", startEnemyCount, startAllyCount));
    FitToBattle();
}

void GraphAdapter::FitToBattle() {
    _adaptedEnemyGraph = AdaptGraphToSoldierCount(*sourceEnemyGraph, startEnemyCount);
    _adaptedAllyGraph = AdaptGraphToSoldierCount(*sourceAllyGraph, startAllyCount);
    // The battle's expected length is shared out over the enemy curve's entries. 80 seconds of
    // spawning plus 40 additional seconds over 12 entries makes steps of 10 seconds.
    GraphStepDuration =
        (CollecLevelSpawnDuration() + _additiveTimePerLevel) / static_cast<float>(sourceEnemyGraph->datas.size());
}

float GraphAdapter::CollecLevelSpawnDuration() { return AssaultWaveDatabase::LevelSpawnDuration(Scenes::ActiveName()); }

void GraphAdapter::AdaptNewGraph(const std::shared_ptr<GraphData>& newEnemyGraph,
                                 const std::shared_ptr<GraphData>& newAllyGraph) {
    if (!newEnemyGraph || !newAllyGraph) return;
    // The starting counts are used rather than the live ones, because the evaluator keeps its step
    // index and reads the new curve from that point, as if it had applied from the beginning.
    _adaptedEnemyGraph = AdaptGraphToSoldierCount(*newEnemyGraph, startEnemyCount);
    _adaptedAllyGraph = AdaptGraphToSoldierCount(*newAllyGraph, startAllyCount);
    GraphToggler::Instance()->UpdateSettings();
    _de->UpdateGraphs(_adaptedEnemyGraph, _adaptedAllyGraph);
}

// The gap at the first entry is spread evenly until it vanishes at the last. Fitting 10, 6, 2 to
// 16 soldiers starts with an offset of 6 that shrinks by 3 an entry, which gives 16, 9, 2. An
// empty source throws at the first access.
std::shared_ptr<GraphData> GraphAdapter::AdaptGraphToSoldierCount(const GraphData& sourceGraph, int32_t soldierCount) {
    auto offset = static_cast<float>(soldierCount - sourceGraph.datas.at(0));
    const float stepDiff = offset / static_cast<float>(Count(sourceGraph.datas) - 1);
    Log(fmt::format("soldier difference: {}", offset));
    Log(fmt::format("iteration diff: {}", stepDiff));
    auto fitted = std::make_shared<GraphData>();
    int32_t previous = HighestCount;
    for (const int32_t planned : sourceGraph.datas) {
        // The previous entry is the upper bound, so a rise in the source turns into a flat
        // stretch, and no entry falls below 0.
        previous = std::clamp(ToInt(offset + static_cast<float>(planned)), 0, previous);
        fitted->datas.push_back(previous);
        offset -= stepDiff;
    }
    return fitted;
}
