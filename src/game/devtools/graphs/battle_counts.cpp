/*
 * Answers 0 when GoalManager is absent or GetGoalValue throws a runtime_error, so callers can add
 * goals up without checks of their own.
 */
#include "game/devtools/graphs/battle_counts.h"

#include "game/battle/flow/goals/goal_manager.h"

namespace BattleCounts {

int32_t GoalValue(GoalSystem::GoalNames goal) {
    if (!GoalSystem::GoalManager::InstanceExists()) return 0;
    try {
        return ToInt(GoalSystem::GoalManager::Instance()->GetGoalValue(goal));
    } catch (const std::runtime_error&) {
        // The level does without that goal.
        return 0;
    }
}

}  // namespace BattleCounts
