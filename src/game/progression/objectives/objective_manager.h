#pragma once

#include "game/core/json_date_time.h"
#include "game/core/save/saveable.h"
#include "game/core/singleton.h"
#include "game/progression/objectives/objective.h"

namespace Game::Rewards {
class DailyReward;
}

namespace Game::Objectives {

/// The objectives and reset times as their save file and the cloud copy hold them.
struct ObjectiveManagerSaveData : Saveable<ObjectiveManagerSaveData> {
    DECLARE_RECORD(ObjectiveManagerSaveData);

    /// Absent in a new record, but empty once all of a day's objectives are collected.
    std::optional<ObjectiveList> _dailyDailyObjectives;
    std::vector<ObjectiveGroup> _mainObjectives;
    Utilities::JsonDateTime _lastDailyResetTime;
    Utilities::JsonDateTime _lastWeeklyResetTime;
};

/// Runs the objective manager's routines and repeating check, and saves it on pause and quit.
class ObjectiveManagerCallbackProvider : public Component {
    DECLARE_TYPE(ObjectiveManagerCallbackProvider, Component);

    void OnStart() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;
    void CheckForObjectiveCompletion();
};

/// Tests objectives against the statistics, and runs the daily and weekly resets on the server's clock.
class ObjectiveManager : public ScriptableSingleton<ObjectiveManager> {
    DECLARE_TYPE(ObjectiveManager, ScriptableSingleton<ObjectiveManager>);

public:
    static inline PerRun<Event<std::shared_ptr<Objective>>> ObjectiveCompleted;

    static void FirstInitialize();
    void CheckResets();
    void CheckLoginRewards();
    void CheckForObjectiveCompletion();
    void CheckObjectiveCompletion(const std::shared_ptr<Objective>& objective);
    /// Marks it collected: a daily one leaves the list, and a main one passes the turn on.
    void Retire(const std::shared_ptr<Objective>& objective);
    void MarkNextGroupObjectiveActive(const std::shared_ptr<Objective>& currentObjective);
    std::string GetMainObjectiveGroupName(const std::shared_ptr<Objective>& objective) const;

    ObjectiveList& DailyObjectives() { return _dailyDailyObjectives; }
    /// The active objective of each group.
    ObjectiveList MainObjectives() const;
    ObjectiveList CompletedDailyObjectives() const;
    ObjectiveList IncompleteDailyObjectives() const;
    ObjectiveList UnCollectedRewards() const;
    int32_t CountOfUnCollectedRewards() const;
    /// These two are counts.
    int32_t UnCollectedDailyRewardsExist() const;
    int32_t UnCollectedMainRewardsExist() const;
    int32_t DailyLoginStreak() const;
    int32_t ReceivedDailyRewardCount() const;
    /// In universal time.
    DateTime LastDailyResetTime() const { return _lastDailyResetTime; }
    const std::shared_ptr<Rewards::DailyReward>& DailyRewards() const { return dailyRewards; }

    void SaveObjectives(bool saveSaveableAfterSetting);
    void CloudLoadObjectiveData(const ObjectiveManagerSaveData& objectivesData);
    ObjectiveList PickDailyObjectivesFromPool() const;

    void DebugCompleteAllObjectives();
    void DebugCompleteObjective(const std::shared_ptr<Objective>& objective);
    void TestCompleteAllDailyObjectives();

private:
    void InstansiateCallbackProvider();
    void Initialize();
    void CreateFirstObjectives();
    void AddDailyObjectivesToMainList();
    void AddAllTimeObjectivesToList();
    ObjectiveList ActiveObjectives() const;
    void GetCurrentDateTime();
    Wait ServerTimeKnown();
    Routine CheckDailyReset();
    Routine CheckWeeklyReset();
    Routine OfferLoginReward();
    void StartNewDay();

    ObjectiveList _dailyDailyObjectives;
    std::vector<ObjectiveGroup> _mainObjectives;
    DateTime _lastDailyResetTime;
    DateTime _lastWeeklyResetTime;
    DateTime _currentDateTime;
    bool _dailyResetChecked = false;
    bool _weeklyResetChecked = false;
    bool _isInitialized = false;
    bool _loginStatisticRegistered = false;
    Ref<ObjectiveManagerCallbackProvider> callbackProvider;
    std::shared_ptr<Rewards::DailyReward> dailyRewards;
};

}  // namespace Game::Objectives
