/*
 * Steers the battle towards two planned head-count curves. StartEvaluation stores the curves and
 * schedules EvaluateState, which compares the live counts with the plan for the current step. The
 * clamped relative errors become one multiplier for each side, which DifficultyChanger turns into
 * fire power, and an enemy multiplier at its maximum also asks DifficultyPuncher for a strike.
 * GraphAdapter can swap the curves during the battle through UpdateGraphs, and the step index
 * carries on from where it was.
 */
#include "game/battle/units/difficulty/difficulty_evaluator.h"

#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/difficulty/difficulty_changer.h"
#include "game/battle/units/difficulty/difficulty_puncher.h"
#include "game/battle/units/difficulty/graph_data.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/core/settings/scene_settings.h"

DEFINE_TYPE(DifficultyProfile) {
    FIELD(maxEnemyDifficultyMultiplier);
    FIELD(maxAllyDifficultyMultiplier);
    FIELD(minDifficultyMultiplier);
    FIELD(enemyGraphVarianceLimitPercentage);
    FIELD(allyGraphVarianceLimitPercentage);
    FIELD(enemyErrorMultiplier);
    FIELD(allyErrorMultiplier);
}

namespace DynamicDifficulty {

using GoalSystem::GoalNames;
using Managers::LevelManager;

namespace {

constexpr float FirstEvaluationDelay = 1;

/// A curve that has run out counts as having reached 0.
int32_t PlannedAt(const GraphData& graph, int32_t step) {
    return step < Count(graph.datas) ? graph.datas[static_cast<size_t>(step)] : 0;
}

// The desired count must not be 0, which the caller checks first. 15 alive where 10 were planned
// gives 0.5, and 5 alive gives -0.5.
float RelativeError(int32_t current, int32_t desired) {
    return static_cast<float>(current - desired) / static_cast<float>(desired);
}

int32_t LeftToKill(GoalNames goal) { return ToInt(GoalSystem::GoalManager::Instance()->GetGoalValue(goal)); }

}  // namespace

DEFINE_TYPE(DifficultyEvaluator) {
    FIELD(debug);
    FIELD(high).Required();
    FIELD(medium).Required();
    FIELD(low).Required();
    FIELD(dynamicEnemyDifficultyMultiplier).RunTime();
    FIELD(dynamicAllyDifficultyMultiplier).RunTime();
    FIELD(_currentStep).RunTime();
    FIELD(_totalAllyCount).RunTime();
    FIELD(activated).RunTime();
}

void DifficultyEvaluator::OnStart() {
    _dp = Get<DifficultyPuncher>();
    _dc = Get<DifficultyChanger>();
    SceneSettings::DataChanged->Subscribe(this, &DifficultyEvaluator::UpdateSettings);
}

void DifficultyEvaluator::OnDisable() { SceneSettings::DataChanged->Unsubscribe(this); }

// Runs at the start of an evaluation and again on each settings change, so the profile and the
// on/off switch can change in mid-battle. A profile value that matches none of the three leaves
// the current profile in place.
void DifficultyEvaluator::UpdateSettings() {
    const CommonSettings& settings = CommonSettingsManager::CommonSettingsInstance();
    if (settings.difficultyProfile == DifficultyProfiles::Low) profile = low;
    if (settings.difficultyProfile == DifficultyProfiles::Medium) profile = medium;
    if (settings.difficultyProfile == DifficultyProfiles::High) profile = high;
    activated = settings.activateDynamicDifficulty;
}

void DifficultyEvaluator::StartEvaluation(std::shared_ptr<GraphData> enemyGraph, std::shared_ptr<GraphData> allyGraph,
                                          float stepDuration) {
    UpdateGraphs(std::move(enemyGraph), std::move(allyGraph));
    dynamicEnemyDifficultyMultiplier = dynamicAllyDifficultyMultiplier = _defaultDifficultyMultiplier;
    UpdateSettings();
    CollectLevelVariables();
    // The first evaluation comes after a fixed second, and the later ones follow at the length of
    // a curve step, so that one evaluation uses up one curve entry.
    CallEvery(FirstEvaluationDelay, stepDuration, &DifficultyEvaluator::EvaluateState);
}

void DifficultyEvaluator::UpdateGraphs(std::shared_ptr<GraphData> enemyGraph, std::shared_ptr<GraphData> allyGraph) {
    _enemyCountGraph = std::move(enemyGraph);
    _allyCountGraph = std::move(allyGraph);
}

void DifficultyEvaluator::CollectLevelVariables() {
    const Ref<ShootingTrackerSingleton> registry = ShootingTrackerSingleton::Instance();
    _totalAllyCount =
        registry->CurrentAntiairCount() == 0 ? LevelManager::Instance()->AllyCountLive() : registry->TotalAntiairCount;
}

void DifficultyEvaluator::EvaluateState() {
    if (std::exchange(_isFirstRun, false)) CollectLevelVariables();
    Trace("--------Difficulty Logs Start --------");
    if (_enemyCountGraph && _allyCountGraph && profile && activated) {
        // Planes and soldiers are added together, so the same sum serves battles with either goal
        // or both.
        const int32_t enemies = LeftToKill(GoalNames::PlaneKilled) + LeftToKill(GoalNames::SoldierKilled);
        EvaluateCurrentDifficultyMultipliers(_currentStep, enemies, LevelManager::Instance()->AllyCountLive());
        Trace("Enemy diff Multiplier: {}, Ally diff Multiplier: {}", dynamicEnemyDifficultyMultiplier,
              dynamicAllyDifficultyMultiplier);
        _dc->UpdatePowers(dynamicEnemyDifficultyMultiplier, dynamicAllyDifficultyMultiplier,
                          _defaultDifficultyMultiplier);
        DecideToPunch();
    }
    // The step advances even when the evaluation was skipped. The index therefore keeps pace with
    // battle time, and switching the difficulty back on resumes at the right place on the curve.
    ++_currentStep;
}

void DifficultyEvaluator::EvaluateCurrentDifficultyMultipliers(int32_t step, int32_t currentEnemyCount,
                                                               int32_t currentAllyCount) {
    const int32_t desiredEnemies = PlannedAt(*_enemyCountGraph, step);
    const int32_t desiredAllies = PlannedAt(*_allyCountGraph, step);
    // A planned 0, which includes the end of a curve, would divide by zero in RelativeError. The
    // repeating evaluation is cancelled instead, and the multipliers keep their last values, which
    // EvaluateState still passes on this one time.
    if (desiredEnemies == 0 || desiredAllies == 0) return CancelAllCalls();
    Trace("Current Enemy Count: {}, Current Ally Count: {}", currentEnemyCount, currentAllyCount);
    Trace("Desired Enemy Count: {}, Desired Ally Count: {}", desiredEnemies, desiredAllies);

    float enemyError = RelativeError(currentEnemyCount, desiredEnemies);
    float allyError = RelativeError(currentAllyCount, desiredAllies);
    Trace("Enemy Count Error Percentage: {}, Ally Count Error Percentage: {}", enemyError, allyError);
    float enemyLimit = profile->enemyGraphVarianceLimitPercentage;
    float allyLimit = profile->allyGraphVarianceLimitPercentage;
    // Past the limit a larger error has no further effect. With a limit of 0.4, an error of 0.9
    // counts as 0.4 and one of -0.7 as -0.4.
    enemyError = Clamp(enemyError, -enemyLimit, enemyLimit);
    allyError = Clamp(allyError, -allyLimit, allyLimit);
    Trace("Enemy Count Error Percentage Clamped: {}, Ally Count Error Percentage Clamped: {}", enemyError, allyError);

    enemyError *= profile->enemyErrorMultiplier;
    allyError *= profile->allyErrorMultiplier;
    // The limits take the same weight as the errors, which keeps error / limit between -1 and 1 in
    // MultiplierFor.
    enemyLimit *= profile->enemyErrorMultiplier;
    allyLimit *= profile->allyErrorMultiplier;
    Trace("Multiplied Enemy Error Percentage: {}", enemyError);
    Trace("Multiplied Ally Error Percentage: {}", allyError);
    Trace("Weighted Enemy Graph Variance Limit Percentage: {}", enemyLimit);
    Trace("Weighted Ally Graph Variance Limit Percentage: {}", allyLimit);

    dynamicAllyDifficultyMultiplier = MultiplierFor(allyError, allyLimit, profile->maxAllyDifficultyMultiplier);
    dynamicEnemyDifficultyMultiplier = MultiplierFor(enemyError, enemyLimit, profile->maxEnemyDifficultyMultiplier);
}

float DifficultyEvaluator::MultiplierFor(float error, float limit, float maximum) const {
    const float neutral = _defaultDifficultyMultiplier;
    // Returning early also avoids 0 / 0 when the limit or its weight is 0.
    if (error == 0) return neutral;
    // The two directions have separate ranges. With neutral 1, maximum 2, minimum 0.5 and limit
    // 0.4, an error of 0.2 gives 1 + 0.5 * 1 = 1.5, and an error of -0.4 gives 1 - 1 * 0.5 = 0.5.
    return neutral + error / limit * (error > 0 ? maximum - neutral : neutral - profile->minDifficultyMultiplier);
}

void DifficultyEvaluator::DecideToPunch() {
    // The exact comparison relies on the clamp: an enemy surplus at or beyond the limit makes the
    // ratio exactly 1, so the multiplier lands on the maximum itself. A smaller surplus stays
    // below it.
    if (dynamicEnemyDifficultyMultiplier == profile->maxEnemyDifficultyMultiplier) _dp->PunchEnemies();
}

}  // namespace DynamicDifficulty
