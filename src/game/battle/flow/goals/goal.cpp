/*
 * Tracks whether each goal is met and tells the goal manager on the same node, which checks them
 * all. The manager hears of it before onValueChanged is raised.
 */
#include "game/battle/flow/goals/goal.h"

#include "game/battle/flow/goals/goal_manager.h"

namespace GoalSystem {

DEFINE_TYPE(Goal) {
    FIELD(goalName);
    FIELD(onValueChanged);
    FIELD(IsCompleted).RunTime();
}

DEFINE_TYPE(ValueGoal) {
    type.StartOrder(-100);
    FIELD(startValue);
    FIELD(targetValue);
    FIELD(value).RunTime();
    OPERATION(ChangeValue);
    OPERATION(ChangeTargetValue);
}

DEFINE_TYPE(TriggerGoal) { OPERATION(CompleteGoal); }

void Goal::NotifyValueChangedToManager() { Get<GoalManager>()->CheckIfAllGoalsCompleted(); }

void ValueGoal::OnStart() {
    value = startValue;
    // The direction is fixed here: from 10 to 0 the goal is met at or below 0. Equal values count
    // as going down, so it is met at once.
    goingUp = startValue < targetValue;
    CheckTarget();
}

void ValueGoal::ChangeValue(float delta) {
    value += delta;
    CheckTarget();
}

void ValueGoal::ChangeTargetValue(float delta) {
    targetValue += delta;
    CheckTarget();
}

// Only stores the numbers; OnStart is what copies the start into the value.
void ValueGoal::SetTargetValue(float start, float target) {
    startValue = start;
    targetValue = target;
}

void ValueGoal::CheckTarget() {
    if (goingUp ? value >= targetValue : value <= targetValue) {
        IsCompleted = true;
        NotifyValueChangedToManager();
    }
    OnGoalValueChanged();
}

void TriggerGoal::CompleteGoal() {
    IsCompleted = true;
    NotifyValueChangedToManager();
    OnGoalValueChanged();
}

}  // namespace GoalSystem
