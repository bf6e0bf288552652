/*
 * Keeps the daily and main objectives, tests them against the statistics, and renews the daily
 * ones by the server's clock. FirstInitialize loads or creates the lists, then starts two reset
 * routines that wait for the server's time. A repeating check on a node kept across scenes
 * completes objectives and raises ObjectiveCompleted, which refreshes the menu badges. Retire
 * drops a collected daily objective or activates the next main one in its group. The login reward
 * offer waits until both reset checks are done.
 */
#include "game/progression/objectives/objective_manager.h"

#include "engine/scene/phase.h"
#include "game/core/game_manager.h"
#include "game/core/states/menu_state.h"
#include "game/economy/rewards/daily_reward.h"
#include "game/online/services/service_info_service.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/map/button_notification_manager.h"

namespace Game::Objectives {
namespace {

using ValueType = ObjectiveRequirement::ValueType;

constexpr float SecondsBetweenChecks = 10;
constexpr int32_t LoginRewardsOffered = 6;

Ref<Managers::StatisticsManager> Statistics() { return Managers::StatisticsManager::Instance(); }

bool IsInMenu() {
    const auto game = Managers::GameManager::Instance();
    return game && game->IsInState<States::MenuState>();
}

void RefreshMenuBadges() {
    const auto badges = ButtonNotificationManager::Instance();
    if (badges && IsInMenu()) badges->CheckForNotifications();
}

void LogLoginRewardCounts() {
    Log::Info("Daily rewards opening DailyRewardCollections: {0} ,WeeklyLoginRewardsRecieved: {1}",
              Statistics()->GetInteger("DailyRewardCollections"),
              Statistics()->GetInteger("WeeklyLoginRewardsReceived"));
}

// The required value is text, read according to valueType. Float and Int pass at or above it, so a
// statistic of 12 meets "10", while String needs an exact match.
bool IsMet(const ObjectiveRequirement& requirement) {
    switch (requirement.valueType) {
        case ValueType::Float:
            return Statistics()->GetFloat(requirement.Key) >=
                   static_cast<float>(ParseNumber(requirement.Value).value());
        case ValueType::Int: return Statistics()->GetInteger(requirement.Key) >= ParseInt(requirement.Value).value();
        case ValueType::String: return Statistics()->GetString(requirement.Key) == requirement.Value;
    }
    return false;
}

void Complete(const std::shared_ptr<Objective>& objective) {
    objective->isCompleted = true;
    objective->completedSteps = objective->totalSteps;
    ObjectiveManager::ObjectiveCompleted->Raise(objective);
}

// Takes the list by value, so erasing leaves the caller's list whole, though both share the same
// objectives. std::invoke lets the test be a data member, a member function or a std::not_fn
// wrapper.
template <class Test>
ObjectiveList Those(ObjectiveList objectives, Test test) {
    std::erase_if(objectives, [&](const auto& objective) { return !std::invoke(test, *objective); });
    return objectives;
}

}  // namespace

ON_PHASE(Launch) { ObjectiveManager::FirstInitialize(); }

DEFINE_TYPE(ObjectiveManagerSaveData) {
    FIELD(_dailyDailyObjectives);
    FIELD(_mainObjectives);
    FIELD(_lastDailyResetTime);
    FIELD(_lastWeeklyResetTime);
}

DEFINE_TYPE(ObjectiveManagerCallbackProvider) {}

void ObjectiveManagerCallbackProvider::OnStart() {
    CallEvery(0, SecondsBetweenChecks, &ObjectiveManagerCallbackProvider::CheckForObjectiveCompletion);
}

void ObjectiveManagerCallbackProvider::CheckForObjectiveCompletion() {
    ObjectiveManager::Instance()->CheckForObjectiveCompletion();
}

void ObjectiveManagerCallbackProvider::OnPauseChanged(bool paused) {
    if (paused) ObjectiveManager::Instance()->SaveObjectives(true);
}

void ObjectiveManagerCallbackProvider::OnQuit() { ObjectiveManager::Instance()->SaveObjectives(true); }

DEFINE_TYPE(ObjectiveManager) {
    FIELD(dailyRewards).Required();
    FIELD(_dailyDailyObjectives).RunTime();
    FIELD(_mainObjectives).RunTime();
    OPERATION(CheckResets);
    OPERATION(DebugCompleteAllObjectives);
    OPERATION(TestCompleteAllDailyObjectives);
}

void ObjectiveManager::FirstInitialize() {
    const Ref<ObjectiveManager> manager = Instance();
    // Later calls stop here; running on would subscribe again and count another login.
    if (std::exchange(manager->_isInitialized, true)) return;
    // Comes first because CheckResets starts its routines on the provider. The badge subscription
    // likewise precedes Initialize, which can already complete objectives.
    manager->InstansiateCallbackProvider();
    ObjectiveCompleted->Subscribe(manager, RefreshMenuBadges);
    manager->Initialize();
    SaveStore::Cleared->Subscribe(manager.Get(), &ObjectiveManager::CreateFirstObjectives);
    manager->CheckResets();
}

void ObjectiveManager::InstansiateCallbackProvider() {
    const Ref<SceneNode> host = SceneNode::Create("Objective Manager Callback Provider");
    host->KeepAcrossScenes();
    callbackProvider = host->Add<ObjectiveManagerCallbackProvider>();
}

void ObjectiveManager::Initialize() {
    // Asks whether the list is present, not whether it has entries: a player who has collected
    // everything for the day has an empty list and must not start over.
    if (ObjectiveManagerSaveData::Data()._dailyDailyObjectives) {
        CloudLoadObjectiveData(ObjectiveManagerSaveData::Data());
    } else {
        CreateFirstObjectives();
    }
    Statistics()->ChangeDeltaInteger("DailyLogins", 1);
    CheckForObjectiveCompletion();
}

void ObjectiveManager::CreateFirstObjectives() {
    Log::Info("First Objective Creation");
    // AddDailyObjectivesToMainList appends, so the old list must go first when this runs again
    // after the save store is cleared.
    _dailyDailyObjectives.clear();
    _lastDailyResetTime = _lastWeeklyResetTime = DateTime::UtcNow();
    AddDailyObjectivesToMainList();
    AddAllTimeObjectivesToList();
}

ObjectiveList ObjectiveManager::PickDailyObjectivesFromPool() const {
    const int32_t day = Statistics()->GetInteger("TotalDaysLoggedIn");
    ObjectiveList picks;
    for (const auto& objective :
         Assets::Load<ObjectivesData>("ScriptObjects/Objectives/DailyObjectivesPool")->objectivesList) {
        // The pool belongs to the loaded asset, so without a copy the player's progress would be
        // written into it.
        if (objective->AppearsOnDay(day)) picks.push_back(objective->Clone());
    }
    return picks;
}

void ObjectiveManager::AddDailyObjectivesToMainList() {
    for (const auto& pick : PickDailyObjectivesFromPool()) _dailyDailyObjectives.push_back(pick);
}

void ObjectiveManager::AddAllTimeObjectivesToList() {
    const auto chains = Assets::Load<MainObjectivesData>("ScriptObjects/Objectives/MainObjectivesDataFile");
    _mainObjectives.clear();
    for (const ObjectiveGroup& group : chains->objectivesList) _mainObjectives.push_back(group.Clone());
}

void ObjectiveManager::SaveObjectives(bool saveSaveableAfterSetting) {
    ObjectiveManagerSaveData& record = ObjectiveManagerSaveData::Data();
    // Copies pointers, not objectives: later progress shows in the record at once, while additions
    // and removals wait for the next call. Even an empty list makes the optional present, which
    // Initialize relies on.
    record._dailyDailyObjectives = _dailyDailyObjectives;
    record._mainObjectives = _mainObjectives;
    record._lastDailyResetTime = _lastDailyResetTime;
    record._lastWeeklyResetTime = _lastWeeklyResetTime;
    if (saveSaveableAfterSetting) ObjectiveManagerSaveData::Save();
}

void ObjectiveManager::CloudLoadObjectiveData(const ObjectiveManagerSaveData& objectivesData) {
    if (!objectivesData._dailyDailyObjectives) return;
    _dailyDailyObjectives = *objectivesData._dailyDailyObjectives;
    _mainObjectives = objectivesData._mainObjectives;
    // Other methods dereference the entries without a null check, so null ones are dropped here.
    std::erase(_dailyDailyObjectives, nullptr);
    for (ObjectiveGroup& group : _mainObjectives) std::erase(group.GroupObjectives, nullptr);
    _lastDailyResetTime = objectivesData._lastDailyResetTime;
    _lastWeeklyResetTime = objectivesData._lastWeeklyResetTime;
}

void ObjectiveManager::CheckResets() {
    LogLoginRewardCounts();
    GetCurrentDateTime();
    callbackProvider->StartRoutine(CheckDailyReset());
    callbackProvider->StartRoutine(CheckWeeklyReset());
}

void ObjectiveManager::GetCurrentDateTime() {
    ServiceInfoService::Instance()->GetServerInfo(this,
                                                  [this](const auto& info) { _currentDateTime = info.serverTime; });
}

Wait ObjectiveManager::ServerTimeKnown() {
    // MinValue means that no server time has arrived yet.
    const auto isKnown = [this] { return _currentDateTime != DateTime::MinValue; };
    return isKnown() ? Wait{Wait::Kind::None} : Until(isKnown);
}

Routine ObjectiveManager::CheckDailyReset() {
    co_await ServerTimeKnown();
    // Counts more than 24 hours since the last reset, not calendar dates: after a reset at 10:00,
    // a check at 10:00 the next day does nothing and one at 10:01 starts a new day.
    if (_lastDailyResetTime + TimeSpan::FromDays(1) < _currentDateTime) StartNewDay();
    CheckForObjectiveCompletion();
    _dailyResetChecked = true;
}

// Runs once however many days were missed, because the last reset time jumps to the current time.
// Five days away raise TotalDaysLoggedIn by one, so appearance periods count days of play.
void ObjectiveManager::StartNewDay() {
    Statistics()->ResetDailyStatistics();
    Statistics()->ChangeDeltaInteger("WeeklyLogins", 1);
    // Must precede the picking below, which reads this count to choose the objectives.
    Statistics()->ChangeDeltaInteger("TotalDaysLoggedIn", 1);
    std::erase_if(_dailyDailyObjectives, [](const auto& old) { return old->type == Objective::ObjectiveType::Daily; });
    AddDailyObjectivesToMainList();
    // Replaces what Initialize added, so the login that opens the new day counts as its first.
    Statistics()->SetInteger("DailyLogins", 1);
    _lastDailyResetTime = _currentDateTime;
}

Routine ObjectiveManager::CheckWeeklyReset() {
    co_await ServerTimeKnown();
    if (_lastWeeklyResetTime + TimeSpan::FromDays(7) < _currentDateTime) {
        Statistics()->ResetWeeklyStatistics();
        _lastWeeklyResetTime = _currentDateTime;
        // Set, not added to, so a login that StartNewDay has already counted does not become two.
        Statistics()->SetInteger("WeeklyLogins", 1);
    }
    _weeklyResetChecked = true;
}

void ObjectiveManager::CheckLoginRewards() {
    if (!IsInMenu()) return;
    // Tested before the count rises: a new player's first menu visit sees 0 and gets no offer, and
    // the next one sees 1.
    if (Statistics()->GetInteger("TotalAppLogins") > 0) callbackProvider->StartRoutine(OfferLoginReward());
    // The flag is not part of the save record, so repeated menu visits in one run count as one
    // login.
    if (!std::exchange(_loginStatisticRegistered, true)) Statistics()->ChangeDeltaInteger("TotalAppLogins", 1);
}

Routine ObjectiveManager::OfferLoginReward() {
    const auto progress = Levels::LevelProgressManager::Instance();
    // The resets can change the statistics read below, so nothing is decided before both checks
    // are done. The captured local lives in the coroutine's frame and outlasts the suspension.
    co_await Until([&] { return _dailyResetChecked && _weeklyResetChecked && progress->starterWeaponSelected; });

    const bool isDue = Statistics()->GetInteger("DailyRewardCollections") == 0 &&
                       ReceivedDailyRewardCount() < LoginRewardsOffered && progress->AllTutorialsCompleted();
    // A slow server can answer when the player is already in a battle; the next visit of the menu asks again.
    if (!isDue || !IsInMenu()) co_return;
    LogLoginRewardCounts();
    UI::MainScreen::Popups::PopupManager::Instance()->OpenDailyRewardPopup();
}

void ObjectiveManager::CheckForObjectiveCompletion() {
    // The list is a fresh one, so a subscriber that retires an objective on completion changes the
    // stored list and not the one being walked.
    for (const auto& objective : ActiveObjectives()) CheckObjectiveCompletion(objective);
    RefreshMenuBadges();
}

void ObjectiveManager::CheckObjectiveCompletion(const std::shared_ptr<Objective>& objective) {
    // Keeps the event from being raised again at every repeated check.
    if (objective->isCompleted) return;
    bool allMet = true;
    // An objective without requirements completes at once. The loop goes on past an unmet
    // requirement so that later ones can still update the steps: a statistic of 7 against "10"
    // shows 7, and of several unmet Int requirements the last one counts.
    for (const ObjectiveRequirement& requirement : objective->objectiveRequirements) {
        if (IsMet(requirement)) continue;
        allMet = false;
        if (requirement.valueType == ValueType::Int)
            objective->completedSteps = Statistics()->GetInteger(requirement.Key);
    }
    if (allMet) Complete(objective);
}

void ObjectiveManager::Retire(const std::shared_ptr<Objective>& objective) {
    objective->isCollected = true;
    if (objective->type == Objective::ObjectiveType::Main) {
        MarkNextGroupObjectiveActive(objective);
    } else {
        std::erase(_dailyDailyObjectives, objective);
    }
}

void ObjectiveManager::MarkNextGroupObjectiveActive(const std::shared_ptr<Objective>& currentObjective) {
    for (const ObjectiveGroup& group : _mainObjectives) {
        const ObjectiveList& chain = group.GroupObjectives;
        // Compares pointers, so the argument must be the object held in the group; a clone matches
        // nothing and changes nothing.
        auto link = std::find(chain.begin(), chain.end(), currentObjective);
        if (link == chain.end()) continue;
        currentObjective->isActiveGroupObjective = false;
        // After the last link no objective is active, and the group drops out of MainObjectives.
        if (++link != chain.end()) (*link)->isActiveGroupObjective = true;
        return;
    }
}

// Gives an empty string when no group holds this very object, as with a daily objective.
std::string ObjectiveManager::GetMainObjectiveGroupName(const std::shared_ptr<Objective>& objective) const {
    for (const ObjectiveGroup& group : _mainObjectives) {
        if (std::count(group.GroupObjectives.begin(), group.GroupObjectives.end(), objective)) return group.GroupName;
    }
    return {};
}

ObjectiveList ObjectiveManager::MainObjectives() const {
    ObjectiveList active;
    for (const ObjectiveGroup& group : _mainObjectives) {
        for (const auto& objective : group.GroupObjectives) {
            if (objective->isActiveGroupObjective) active.push_back(objective);
        }
    }
    return active;
}

ObjectiveList ObjectiveManager::ActiveObjectives() const {
    ObjectiveList active = _dailyDailyObjectives;
    for (const auto& objective : MainObjectives()) active.push_back(objective);
    return active;
}

ObjectiveList ObjectiveManager::CompletedDailyObjectives() const {
    return Those(_dailyDailyObjectives, &Objective::isCompleted);
}

ObjectiveList ObjectiveManager::IncompleteDailyObjectives() const {
    return Those(_dailyDailyObjectives, std::not_fn(&Objective::isCompleted));
}

ObjectiveList ObjectiveManager::UnCollectedRewards() const {
    return Those(ActiveObjectives(), &Objective::AwaitsCollection);
}

int32_t ObjectiveManager::CountOfUnCollectedRewards() const { return Count(UnCollectedRewards()); }

int32_t ObjectiveManager::UnCollectedDailyRewardsExist() const {
    return Count(Those(_dailyDailyObjectives, &Objective::AwaitsCollection));
}

int32_t ObjectiveManager::UnCollectedMainRewardsExist() const {
    return Count(Those(MainObjectives(), &Objective::AwaitsCollection));
}

int32_t ObjectiveManager::DailyLoginStreak() const { return Statistics()->GetInteger("TotalLogins"); }

int32_t ObjectiveManager::ReceivedDailyRewardCount() const {
    return Statistics()->GetInteger("WeeklyLoginRewardsReceived");
}

void ObjectiveManager::DebugCompleteAllObjectives() {
    for (const auto& objective : ActiveObjectives()) Complete(objective);
}

void ObjectiveManager::DebugCompleteObjective(const std::shared_ptr<Objective>& objective) { Complete(objective); }

// Changes only the statistics; the objectives themselves complete at the next
// CheckForObjectiveCompletion.
void ObjectiveManager::TestCompleteAllDailyObjectives() {
    for (const auto& objective : _dailyDailyObjectives) {
        for (const ObjectiveRequirement& requirement : objective->objectiveRequirements) {
            Statistics()->SetInteger(requirement.Key, ParseInt(requirement.Value).value());
        }
    }
}

}  // namespace Game::Objectives
