/*
 * Keeps the game's counters as a list of keyed, typed values, and copies them to the save data on
 * request. The first call to Instance sets everything up: it takes the saved list or the
 * definitions, brings the scopes up to date and adds a scene node that reports pauses and
 * quitting. Reads go through FindValue and writes through Write, and both respect the type that a
 * key already has. Changes stay in memory until SaveStatistics copies them out.
 */
#include "game/progression/statistics/statistics_manager.h"

namespace Managers {
namespace {

using Assets::Scripts::UI::MainScreen::Shop::Panels::StatisticsManagerInitData;

// Gives a pointer into the list itself, or null when the key is absent. Adding a pair may move the
// list's storage, so the pointer mustn't be kept across an insertion.
template <class Pairs>
auto* FindPair(Pairs& pairs, std::string_view key) {
    const auto found = std::ranges::find(pairs, key, &StatisticsPair::Key);
    return found == pairs.end() ? nullptr : &*found;
}

void SetStatistic(const std::string& key, int32_t value) { StatisticsManager::Instance()->SetInteger(key, value); }

}  // namespace

DEFINE_TYPE(StatisticsManager) {
    FIELD(_statistics).RunTime();
    type.AddOperation<&SetStatistic>("SetInteger");
}

Ref<StatisticsManager> StatisticsManager::Instance() {
    const Ref<StatisticsManager> instance = ScriptableSingleton::Instance();
    // Setup waits for the first use, and a null instance is returned as it is.
    if (instance && !instance->_isInitialized) instance->FirstInitialize();
    return instance;
}

void StatisticsManager::FirstInitialize() {
    // Set before the steps below, so a call to Instance made during them doesn't start the setup
    // again.
    _isInitialized = true;
    InstansiateCallbackProvider();
    Initialize();
    // Clearing the store repeats only Initialize, so no second callback provider is created.
    SaveStore::Cleared->Subscribe(this, &StatisticsManager::Initialize);
}

void StatisticsManager::InstansiateCallbackProvider() {
    const Ref<SceneNode> provider = SceneNode::Create("Statistics Manager Callback Provider");
    // The node has to outlive scene changes, or pauses and quitting would go unnoticed after the
    // first one.
    provider->KeepAcrossScenes();
    provider->Add<StatisticsManagerCallbackProvider>();
}

void StatisticsManager::Initialize() {
    ResetElapsedTime();
    const std::vector<StatisticsPair>& saved = StatisticsManagerSaveData::Data()._statistics;
    // Either list is copied, so later changes to the counters touch neither the definitions nor
    // the save data. An empty save starts from the definitions.
    _statistics = saved.empty() ? DefinitionsData() : saved;
    CheckAndCorrectStatisticsTypes();
    // The losing-progress popup marks a run by making this odd; every start moves on to the next even number.
    ChangeDeltaInteger("SessionCycle", GetInteger("SessionCycle") % 2 != 0 ? 1 : 2);
    ResetSessionStatistics();
}

// The definitions decide a statistic's scope, so a scope changed there also reaches players with
// an older save. Values and value types stay as saved, and a key without a definition keeps its
// scope.
void StatisticsManager::CheckAndCorrectStatisticsTypes() {
    const std::vector<StatisticsPair>& definitions = DefinitionsData();
    for (StatisticsPair& pair : _statistics) {
        if (const StatisticsPair* definition = FindPair(definitions, pair.Key)) pair.sType = definition->sType;
    }
}

const std::vector<StatisticsPair>& StatisticsManager::DefinitionsData() const {
    const auto catalogue = Assets::Load<StatisticsManagerInitData>("ScriptObjects/Statistics/StatisticsData");
    if (!catalogue) throw std::runtime_error("the content has no StatisticsData");
    return catalogue->initialStatisticsList;
}

const StatisticsPair* StatisticsManager::FindStatisticsPairFromDefinitions(std::string_view key) const {
    return FindPair(DefinitionsData(), key);
}

const Value* StatisticsManager::FindValue(std::string_view key, StatisticsValueType valueType) const {
    const StatisticsPair* pair = FindPair(_statistics, key);
    // A key that holds another type counts as absent, so the getters return 0 or an empty text for
    // it.
    return pair && pair->sValueType == valueType ? &pair->Value : nullptr;
}

int32_t StatisticsManager::GetInteger(std::string_view key) const {
    const Value* value = FindValue(key, StatisticsValueType::Int);
    return value ? value->AsInt() : 0;
}

float StatisticsManager::GetFloat(std::string_view key) const {
    const Value* value = FindValue(key, StatisticsValueType::Float);
    return value ? value->AsFloat() : 0;
}

std::string StatisticsManager::GetString(std::string_view key) const {
    const Value* value = FindValue(key, StatisticsValueType::String);
    return value ? value->AsText() : "";
}

void StatisticsManager::SetInteger(std::string_view key, int32_t value) { Write(key, value, StatisticsValueType::Int); }

void StatisticsManager::ChangeDeltaInteger(std::string_view key, int32_t value) {
    // A missing key reads as 0, so a change of 3 creates it with the value 3.
    SetInteger(key, GetInteger(key) + value);
}

void StatisticsManager::SetFloat(std::string_view key, float value) {
    Write(key, double{value}, StatisticsValueType::Float);
}

void StatisticsManager::SetString(std::string_view key, std::string_view value) {
    Write(key, value, StatisticsValueType::String);
}

void StatisticsManager::Write(std::string_view key, Value value, StatisticsValueType valueType) {
    if (StatisticsPair* pair = FindPair(_statistics, key)) {
        // A write of the wrong type is dropped without a message, so a key never changes its type
        // here.
        if (pair->sValueType == valueType) pair->Value = std::move(value);
        return;
    }
    if (valueType != StatisticsValueType::Float) Log::Info("ST: Statistics Key doesnt Exists '{}'", key);
    AddNewStatisticPairToSaveData(key, std::move(value), valueType);
}

void StatisticsManager::AddNewStatisticPairToSaveData(std::string_view key, Value value,
                                                      StatisticsValueType valueType) {
    const StatisticsPair* definition = FindStatisticsPairFromDefinitions(key);
    // An unlisted key is still stored after the error, with the caller's value type and the Level
    // scope.
    if (!definition) Log::Error("The statistic '{}' is not in StatisticsData: please add it there", key);
    _statistics.push_back({std::string(key), std::move(value), definition ? definition->sValueType : valueType,
                           definition ? definition->sType : StatisticsType::Level});
}

// Pairs of the chosen scope go back to zero or empty text but stay in the list, so their type and
// scope survive.
void StatisticsManager::Reset(StatisticsType scope) {
    for (StatisticsPair& pair : _statistics) {
        if (pair.sType == scope) ResetValue(pair);
    }
}

void StatisticsManager::ResetValue(StatisticsPair& stat) {
    switch (stat.sValueType) {
        case StatisticsValueType::Int: stat.Value = 0; break;
        // The literal is 0.0 and not 0, so that the stored value remains a floating-point one.
        case StatisticsValueType::Float: stat.Value = 0.0; break;
        case StatisticsValueType::String: stat.Value = ""; break;
    }
}

void StatisticsManager::SaveStatistics(bool saveSaveableAfterSetting) {
    StatisticsManagerSaveData::Data()._statistics = _statistics;
    // Without the flag only the save data in memory is updated, and writing it out is left to a
    // later save.
    if (saveSaveableAfterSetting) StatisticsManagerSaveData::Save();
}

void StatisticsManager::CloudLoadStatisticsData(const StatisticsManagerSaveData& statisticsData) {
    // The loaded list replaces the current one completely; nothing is merged, so counters missing
    // from it are gone.
    _statistics = statisticsData._statistics;
    SaveStatistics(true);
}

float StatisticsManager::DeathPerSecondCount() const {
    // The cast keeps the fraction: 30 kills in 60 seconds give 0.5.
    return static_cast<float>(GetInteger("CurrentKilledSoldierCount")) / _currentElapsedTime;
}

void StatisticsManager::LevelOverLog() {
    // The log comes first, because the two steps after it clear the time and the kill count that
    // it prints.
    DebugLogKilledCount();
    AddCurrentTimeToTotalElapsedTime();
    AddCurrentKilledSoldierToTotalKilledSoldier();
}

void StatisticsManager::DebugLogKilledCount() const {
    Log::Info("Killed Soldier: {} Elapsed Time: {} DeathPerSecondCount: {}", GetInteger("CurrentKilledSoldierCount"),
              FormatNumber(_currentElapsedTime), FormatNumber(DeathPerSecondCount()));
}

void StatisticsManager::AddCurrentTimeToTotalElapsedTime() {
    SetTotalElapsedTime(_totalElapsedTime + _currentElapsedTime);
    // The level's time is cleared only once it is in the total, so the next level's sum doesn't
    // include it again.
    ResetLevelElapsedTime();
}

void StatisticsManager::AddCurrentKilledSoldierToTotalKilledSoldier() {
    // The total must take the count before the next line sets it to 0.
    ChangeDeltaInteger("TotalKilledSoldierCount", GetInteger("CurrentKilledSoldierCount"));
    SetInteger("CurrentKilledSoldierCount", 0);
}

float StatisticsManager::CalculatePlayerAccuracy() {
    const int32_t spent = Instance()->GetInteger("CurrentAmmoSpent");
    const int32_t hits = Instance()->GetInteger("CurrentHits");
    // 30 hits from 40 rounds give 75. With nothing spent the result is 0, which avoids a division
    // by zero.
    return spent == 0 ? 0 : static_cast<float>(hits) * 100 / static_cast<float>(spent);
}

DEFINE_TYPE(StatisticsManagerCallbackProvider) {}

void StatisticsManagerCallbackProvider::OnPauseChanged(bool paused) {
    // Reacts to the start of a pause and ignores the return from it.
    if (paused) StatisticsManager::Instance()->OnApplicationPaused();
}

// Passes true so that the counters are written out, since no later save can be counted on after
// quitting.
void StatisticsManagerCallbackProvider::OnQuit() { StatisticsManager::Instance()->SaveStatistics(true); }

}  // namespace Managers
