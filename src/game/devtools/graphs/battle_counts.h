#pragma once

#include <cstdint>

#include "game/battle/flow/goals/goal.h"

/// What the developer displays read of the running battle.
namespace BattleCounts {

/// The goal's value as a whole number; 0 where the level has no such goal, or there is no battle.
int32_t GoalValue(GoalSystem::GoalNames goal);

}  // namespace BattleCounts
