#pragma once

#include "engine/scene/component.h"

namespace GoalSystem {

enum class GoalNames { SoldierKilled, TankKilled, PlaneKilled, TimeSurvived, TruckPointReached };

/// One thing that a battle asks for; it stands on the goal manager's node.
class Goal : public Component {
    DECLARE_TYPE(Goal, Component);

public:
    GoalNames goalName = GoalNames::SoldierKilled;
    Binding<> onValueChanged;
    bool IsCompleted = false;

protected:
    Goal() = default;
    void OnGoalValueChanged() { onValueChanged.Raise(); }
    void NotifyValueChangedToManager();
};

/// A goal that is met when a number reaches its target, from above or from below.
class ValueGoal : public Goal {
    DECLARE_TYPE(ValueGoal, Goal);

public:
    float CurrentValue() const { return value; }
    float GetStartValue() const { return startValue; }
    void ChangeValue(float delta);
    void ChangeTargetValue(float delta);
    void SetTargetValue(float start, float target);

private:
    void OnStart() override;
    void CheckTarget();

    float startValue = 0;
    float targetValue = 0;
    float value = 0;
    bool goingUp = false;
};

/// A goal that is met when something says so.
class TriggerGoal : public Goal {
    DECLARE_TYPE(TriggerGoal, Goal);

public:
    void CompleteGoal();
};

}  // namespace GoalSystem
