/*
 * Declares the one place where a battle's goals are read, changed and checked by name. The level
 * type picks what can end the battle here: completed goals on a kill level, or the clock on a
 * survival level. The goals are found from the manager's own node when it is created, and the
 * lists then serve every later lookup.
 */
#pragma once

#include "game/battle/flow/goals/goal.h"
#include "game/battle/flow/goals/level_goal_type.h"
#include "game/core/singleton.h"

class AssaultWaveDatabase;

namespace GoalSystem {

/// Keeps a battle's goals and its countdown, and says when it is won.
class GoalManager : public AutoCleanupSingleton<GoalManager> {
    DECLARE_TYPE(GoalManager, AutoCleanupSingleton<GoalManager>);

public:
    using LevelGoalType = ::LevelGoalType;

    struct EnemyCounts {
        int32_t soldiers = 0, tanks = 0, planes = 0;
        bool operator==(const EnemyCounts&) const = default;
    };
    // Static, so a mission's enemies can be counted without a GoalManager instance.
    static EnemyCounts CountEnemies(std::string_view missionName);
    static EnemyCounts CountEnemies(const AssaultWaveDatabase& database);

    int32_t ExtraSoldiers() const { return extraSoldiers; }
    LevelGoalType GoalTypeOfLevel() const { return goalTypeOfLevel; }

    /// Both throw when the level has no such goal.
    Ref<ValueGoal> GetValueGoal(GoalNames goalName) const;
    float GetGoalValue(GoalNames goalName) const { return GetValueGoal(goalName)->CurrentValue(); }
    float GetTotalGoalValue() const;
    void ChangeValueGoal(GoalNames goalName, float delta);
    void SetGoalValue(GoalNames goalName, float start, float target);
    void TriggerGoal(GoalNames goalName);

    int32_t TimeLeft() const { return _timeLeft; }
    void SetTimeLeft(int32_t seconds);

    void CheckIfAllGoalsCompleted();
    void SomethingChangedOnGoals() { CheckIfAllGoalsCompleted(); }
    void CheckWin();

    // CheckIfAllGoalsCompleted raises this on KillEnemies levels only.
    Binding<> onAllGoalsCompleted;
    /// When the countdown ends on a level that it does not win.
    Binding<> onTimeOut;

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowStartKillCount() const;
    Routine Countdown();

    // The three extras are added to the counts from the mission's waves before the goals are set.
    int32_t extraSoldiers = 0;
    int32_t extraTanks = 0;
    int32_t extraPlanes = 0;
    LevelGoalType goalTypeOfLevel = LevelGoalType::KillEnemies;
    int32_t survivalTimeInSeconds = 0;
    // When false, a Survive level raises onTimeOut instead of winning.
    bool checkWinAfterTimeOut = true;
    // At 0 the panel shows the sum of the goals' start values.
    float startValue = 0;
    std::vector<Ref<Goal>> allGoals;
    std::vector<Ref<ValueGoal>> valueGoals;
    std::vector<Ref<GoalSystem::TriggerGoal>> triggerGoals;
    // Whole seconds, kept at 0 or above by SetTimeLeft.
    int32_t _timeLeft = 0;
};

}  // namespace GoalSystem
