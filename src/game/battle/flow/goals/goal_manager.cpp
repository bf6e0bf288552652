/*
 * Fills a battle's goals with the enemies its mission holds, runs the survival clock and decides
 * when the level counts as won. OnCreate collects the goals and sets their starting values;
 * OnStart then shows the first figure or starts the countdown, in the combat state alone. During
 * play, goals are changed or triggered by name. A kill level ends through onAllGoalsCompleted,
 * while a timed win goes from Countdown through CheckWin to the LevelManager.
 */
#include "game/battle/flow/goals/goal_manager.h"

#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/goals/goal_display.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/player/player_manager_singleton.h"

namespace GoalSystem {
namespace {

constexpr int32_t SoldiersInPlaneCarrier = 5;

bool IsPlayerAlive() { return !Player::PlayerManagerSingleton::Instance()->PlayerIsDead(); }

// Acts on every goal with the name, not just the first, and does nothing when none has it, so a
// level may lack a tank goal, say, without an error.
template <class Goals, class Action>
void ForEachNamed(const Goals& goals, GoalNames goalName, const Action& act) {
    for (const auto& goal : goals) {
        if (goal->goalName == goalName) act(*goal);
    }
}

}  // namespace

DEFINE_TYPE(GoalManager) {
    type.StartOrder(-100);
    FIELD(extraSoldiers);
    FIELD(extraTanks);
    FIELD(extraPlanes);
    FIELD(onAllGoalsCompleted);
    FIELD(goalTypeOfLevel);
    FIELD(survivalTimeInSeconds);
    FIELD(checkWinAfterTimeOut);
    FIELD(onTimeOut);
    FIELD(startValue);
    FIELD(valueGoals).RunTime();
    FIELD(_timeLeft).RunTime();
    OPERATION(ChangeValueGoal);
    OPERATION(TriggerGoal);
    OPERATION(SetTimeLeft);
    OPERATION(CheckIfAllGoalsCompleted);
    OPERATION(SomethingChangedOnGoals);
    OPERATION(CheckWin);
}

GoalManager::EnemyCounts GoalManager::CountEnemies(std::string_view missionName) {
    return CountEnemies(*AssaultWaveDatabase::ForCounting(missionName));
}

// Soldier and plane waves add their soilderCount, a Tank wave adds 1 whatever its count, and a
// PlaneCarrier adds a fixed 5. A RifleMan wave of 4, a PlaneCarrier and a Tank thus give 9
// soldiers, 1 tank and 0 planes.
GoalManager::EnemyCounts GoalManager::CountEnemies(const AssaultWaveDatabase& database) {
    EnemyCounts counts;
    for (const AssaultWave& wave : database.AssaultWaves) {
        using enum AssaultWave::EnemyType;
        switch (wave.type) {
            case WaterCarrier:
            case TruckCarrier:
            case RifleMan:
            case Sniper:
            case Grenadier:
            case RandomTroop:
            case ParaTrooper: counts.soldiers += wave.soilderCount; break;
            case FighterPlane:
            case BomberPlane: counts.planes += wave.soilderCount; break;
            case Tank: ++counts.tanks; break;
            case PlaneCarrier: counts.soldiers += SoldiersInPlaneCarrier; break;
            default: break;
        }
    }
    return counts;
}

void GoalManager::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    // The lists must be filled before SetGoalValue runs, because it searches valueGoals.
    allGoals = Node()->GetAll<Goal>();
    valueGoals = Node()->GetAll<ValueGoal>();
    triggerGoals = Node()->GetAll<GoalSystem::TriggerGoal>();
    const EnemyCounts counts = CountEnemies(Scenes::ActiveName());
    // Each goal starts at the counted enemies plus the level's extra, with 0 as its target: 9
    // soldiers and 2 extra start at 11.
    SetGoalValue(GoalNames::SoldierKilled, static_cast<float>(counts.soldiers + extraSoldiers), 0);
    SetGoalValue(GoalNames::TankKilled, static_cast<float>(counts.tanks + extraTanks), 0);
    SetGoalValue(GoalNames::PlaneKilled, static_cast<float>(counts.planes + extraPlanes), 0);
}

void GoalManager::OnStart() {
    if (!States::CombatState::IsCurrent()) return;
    if (goalTypeOfLevel == LevelGoalType::KillEnemies) ShowStartKillCount();
    if (goalTypeOfLevel == LevelGoalType::Survive || goalTypeOfLevel == LevelGoalType::TimedBoss) {
        // Set before the routine starts, as Countdown works from _timeLeft, which is 0 until then.
        SetTimeLeft(survivalTimeInSeconds);
        StartRoutine(Countdown());
    }
}

void GoalManager::ShowStartKillCount() const {
    float sum = 0;
    for (const Ref<ValueGoal> goal : valueGoals) sum += goal->GetStartValue();
    // A startValue other than 0 replaces the sum on the panel only; the goals keep their own
    // values.
    UI::GoalDisplay::Instance()->SetKillCountText(std::to_string(ToInt(startValue != 0 ? startValue : sum)));
}

Ref<ValueGoal> GoalManager::GetValueGoal(GoalNames goalName) const {
    for (const Ref<ValueGoal> goal : valueGoals) {
        if (goal->goalName == goalName) return goal;
    }
    throw std::runtime_error(fmt::format(" Couldnt find the goal: {}", NameOf(goalName)));
}

float GoalManager::GetTotalGoalValue() const {
    float sum = 0;
    for (const Ref<ValueGoal> goal : valueGoals) sum += goal->CurrentValue();
    return sum;
}

void GoalManager::ChangeValueGoal(GoalNames goalName, float delta) {
    ForEachNamed(valueGoals, goalName, [=](ValueGoal& goal) { goal.ChangeValue(delta); });
}

void GoalManager::SetGoalValue(GoalNames goalName, float start, float target) {
    ForEachNamed(valueGoals, goalName, [=](ValueGoal& goal) { goal.SetTargetValue(start, target); });
}

void GoalManager::TriggerGoal(GoalNames goalName) {
    ForEachNamed(triggerGoals, goalName, [](GoalSystem::TriggerGoal& goal) { goal.CompleteGoal(); });
}

// Negative times become 0, and every level type but Survive writes to the boss label.
void GoalManager::SetTimeLeft(int32_t seconds) {
    _timeLeft = std::max(seconds, 0);
    const auto display = UI::GoalDisplay::Instance();
    if (goalTypeOfLevel == LevelGoalType::Survive) {
        display->SetSurvivalTimeText(std::to_string(_timeLeft));
    } else {
        display->SetBossSurvivalTimeText(std::to_string(_timeLeft));
    }
}

// Ticks once a second while the player lives. From 3 the clock goes to 2, then 1, and there either
// CheckWin ends the routine or, on a Survive level, onTimeOut is raised. The loop may go on at 0,
// so wasRunning limits that event to the tick that brings the time down from above 1.
Routine GoalManager::Countdown() {
    do {
        co_await Seconds(1);
        const bool wasRunning = _timeLeft > 1;
        SetTimeLeft(_timeLeft - 1);
        // The jump goes to the loop's condition, so the player is still checked after this tick.
        if (_timeLeft > 1) continue;
        if (checkWinAfterTimeOut && goalTypeOfLevel != LevelGoalType::TimedBoss) co_return CheckWin();
        // Without the win check the clock runs on to 0 and the battle goes on; the scene decides what follows.
        if (wasRunning && goalTypeOfLevel == LevelGoalType::Survive) onTimeOut.Raise();
    } while (IsPlayerAlive());
}

void GoalManager::CheckWin() {
    if (IsPlayerAlive()) Managers::LevelManager::Instance()->OnAllGoalsCompleted();
}

void GoalManager::CheckIfAllGoalsCompleted() {
    if (goalTypeOfLevel != LevelGoalType::KillEnemies) return;
    // An empty list counts as completed. Nothing records an earlier raise, so each call with all
    // goals complete raises the event again.
    if (std::ranges::all_of(allGoals, [](Ref<Goal> goal) { return goal->IsCompleted; })) onAllGoalsCompleted.Raise();
}

}  // namespace GoalSystem
