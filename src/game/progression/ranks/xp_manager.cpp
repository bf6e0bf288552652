/*
 * Turns the battle counters into XP and passes the total on to the rank, the event score or the
 * leaderboards. XpCalculator is the entry: SumTable fills the table's lines and TotalXp, and for
 * the overload that takes a mission result XpPairUI then folds the lines into the rows of the
 * result screen. An event level's total goes to the event score, while any other level's goes
 * through AddXpGained to the statistics and the rank. CalculateStar reads TotalXp, so it belongs
 * after the calculation.
 */
#include "game/progression/ranks/xp_manager.h"

#include "game/core/game_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/ranked_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/progression/timed_events/event_mission_data.h"
#include "game/progression/timed_events/event_stats_manager.h"

namespace Managers {
namespace {

using XpType = XpPair::XpType;
using LevelStatus = Game::Levels::LevelSaveData::LevelStatus;

struct AccuracyBonus {
    float fromPercent;
    int32_t xp;
};
// Sorted by rising threshold, because the lookup keeps the last step that it meets. The entry at 0
// gives 600 XP even for an accuracy of zero.
constexpr AccuracyBonus accuracyBonusXP[] = {{0, 600}, {35, 1500}, {50, 3500}, {75, 8000}, {90, 17000}};

// Must stay one above the highest row that ResultRowOf returns, since that result indexes the
// group unchecked.
constexpr size_t ResultRowCount = 6;

// Both accuracy kinds share row 3, which puts the percentage and its bonus on one line. AmmoLeft
// has no row, so a table line of that kind makes XpPairUI throw.
size_t ResultRowOf(XpType kind) {
    switch (kind) {
        case XpType::EnemyKilled: return 0;
        case XpType::HeadShot: return 1;
        case XpType::GroupKill: return 2;
        case XpType::AccuracyValue:
        case XpType::AccuracyBonusXP: return 3;
        case XpType::PowerUpUsed: return 4;
        case XpType::AlliedLeft: return 5;
        default: throw std::out_of_range("The result screen has no row for " + NameOf(kind));
    }
}

int32_t Statistic(const std::string& key) { return StatisticsManager::Instance()->GetInteger(key); }

void CountStars(int32_t stars) {
    StatisticsManager::Instance()->ChangeDeltaInteger("TotalStars", stars);
    StatisticsManager::Instance()->ChangeDeltaInteger("DailyStars", stars);
}

}  // namespace

DEFINE_TYPE(XpPair) {
    FIELD(Key);
    FIELD(Name);
    FIELD(Multiplier);
    FIELD(Count);
    FIELD(ResultValue);
    FIELD(Prefixes);
    FIELD(xpType);
}

DEFINE_TYPE(XpManagerInitData) { FIELD(templateXpList).Required(); }

DEFINE_TYPE(XpManager) {
    FIELD(TotalXp).RunTime();
    FIELD(_xpPairGroup).RunTime();
    OPERATION(TestAddXpGained);
}

void XpManager::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    // The list is copied, so the counts written during a battle don't reach the loaded asset.
    _xpPairs = Assets::Load<XpManagerInitData>("ScriptObjects/Statistics/XpData")->templateXpList;
    InitXpPairGroup();
    ResetAllValue();
}

// XpPairUI adds to the rows, so they must be blank before it fills them; otherwise the earlier
// figures would be counted again.
void XpManager::InitXpPairGroup() { _xpPairGroup.assign(ResultRowCount, XpPair("", 0, XpType::AlliedLeft)); }

// Clears the counts and results but keeps each Multiplier, which comes from the asset. TotalXp is
// left as it is.
void XpManager::ResetAllValue() {
    for (XpPair& line : _xpPairs) line.Count = line.ResultValue = 0;
}

void XpManager::XpCalculator(int32_t successMission, int32_t levelHighScore, bool isFakeLevel, bool isEventLevel) {
    // Comes first, because XpPairUI copies the line results and both branches below use TotalXp.
    SumTable(Tally::Statistics);
    XpPairUI();
    if (isEventLevel) {
        AddToEventScore();
    } else {
        AddXpGained(TotalXp, successMission, levelHighScore, isFakeLevel);
    }
}

void XpManager::XpCalculator(int32_t duration) {
    SumTable(Tally::Event);
    // Adds 1 + 2 + ... + duration, so each second is worth one XP more than the second before it:
    // 10 seconds add 55 and 60 add 1830.
    TotalXp += duration * (duration + 1) / 2;
    AddToEventScore();
    // Posted after AddToEventScore, so the figure already includes this battle.
    EventManager::Instance()->PostEventLeaderBoardData(EventMissionData::Data().EventXP, duration);
}

void XpManager::SumTable(Tally tally) {
    for (XpPair& line : _xpPairs) {
        // The percentage goes into Count alone. ResultValue stays at the 0 that ResetAllValue gave
        // it, so the percentage itself adds no XP.
        if (line.xpType == XpType::AccuracyValue) {
            line.Count = ToInt(StatisticsManager::CalculatePlayerAccuracy());
        } else if (line.xpType == XpType::AccuracyBonusXP) {
            line.ResultValue = CalculateAccuracyBonusXP();
        } else {
            line.Count = CountOf(line, tally);
            // With a Multiplier of 50, a Count of 12 gives 600 XP.
            line.ResultValue = line.Count * line.Multiplier;
        }
        TotalXp += line.ResultValue;
    }
}

int32_t XpManager::CountOf(const XpPair& line, Tally tally) {
    // Stays null for the statistics tally, and the cases below choose their source by it. Used
    // power-ups and surviving allies come from the statistics in both tallies.
    const Ref<EventStatsManager> event = tally == Tally::Event ? EventStatsManager::Instance() : nullptr;
    switch (line.xpType) {
        case XpType::EnemyKilled:
            return event ? event->GetXpData(line.Key) : Statistic("CurrentPlayerKills" + line.Key + "Count");
        case XpType::HeadShot: return event ? event->EventStats.HeadShots : Statistic("CurrentPlayerHeadShot");
        case XpType::GroupKill: return event ? event->GetXpData(line.Key) : Statistic(line.Key);
        case XpType::PowerUpUsed: return Statistic("Level" + line.Key + "UsedCount");
        case XpType::AlliedLeft: return Statistic(line.Key);
        default: return 0;
    }
}

void XpManager::AddToEventScore() {
    EventMissionData::Data().EventXP += TotalXp;
    EventMissionData::Save();
}

void XpManager::XpPairUI() {
    for (const XpPair& line : _xpPairs) {
        // Lines of the same kind add up in one row: two EnemyKilled lines with counts of 5 and 3
        // show 8.
        XpPair& row = _xpPairGroup[ResultRowOf(line.xpType)];
        if (line.xpType == XpType::AccuracyValue) {
            row.Count = line.Count;
            row.Prefixes = "%";
            // The bonus line fills in the rest of this row and leaves Count and Prefixes alone, so
            // the two accuracy lines may come in either order.
            continue;
        }
        row.xpType = line.xpType;
        row.Key = NameOf(line.xpType);
        row.ResultValue += line.ResultValue;
        if (line.xpType == XpType::AccuracyBonusXP) {
            row.Name = "Accuracy Bonus";
        } else {
            row.Name = row.Key;
            row.Count += line.Count;
            row.Prefixes = "x";
        }
    }
}

void XpManager::AddXpGained(int32_t xpGained, int32_t successMission, int32_t levelHighScore, bool isFakeLevel) {
    // XP is credited only for a won battle, but the event at the end goes out whatever the result.
    if (successMission == 1) {
        CreditXp(xpGained);
        // Only the gain over the old high score is posted: 5000 XP against 4200 posts 800.
        if (xpGained > levelHighScore && !isFakeLevel) {
            EventManager::Instance()->PostLeaderBoardData(GameManager::GetUserName(), xpGained - levelHighScore);
        }
    }
    EventManager::Instance()->InvokeXpEarnedEvent(
        xpGained, Game::Levels::LevelProgressManager::Instance()->MissionCode(), successMission);
}

void XpManager::CreditXp(int32_t xp) {
    StatisticsManager::Instance()->ChangeDeltaInteger("TotalGainedXP", xp);
    RankedManager::Instance()->AddXp(xp);
}

LevelStatus XpManager::CalculateStar() {
    const auto level = GetCurrentLevelData();
    // The highest limit is tested first, so a result that meets several limits is counted once, at
    // its best.
    if (TotalXp >= level->Star3Min) {
        CountStars(3);
        StatisticsManager::Instance()->ChangeDeltaInteger("TotalThreeStars", 1);
        return LevelStatus::ThreeStar;
    }
    if (TotalXp >= level->Star2Min) {
        CountStars(2);
        return LevelStatus::TwoStar;
    }
    if (TotalXp > level->Star1Min) CountStars(1);
    return LevelStatus::OneStar;
}

int32_t XpManager::CalculateAccuracyBonusXP() const {
    // One shell can hit several soldiers, so an accuracy may pass 100; it still earns the top bonus.
    const float accuracy = StatisticsManager::CalculatePlayerAccuracy();
    int32_t bonus = 0;
    for (const AccuracyBonus& step : accuracyBonusXP) {
        // An accuracy of 80 meets the steps at 0, 35, 50 and 75, so the last assignment leaves
        // 8000.
        if (accuracy >= step.fromPercent) bonus = step.xp;
    }
    return bonus;
}

int32_t XpManager::GetXpAmount(XpType type) const {
    for (const XpPair& line : _xpPairs) {
        if (line.xpType == type) return line.Multiplier;
    }
    return 0;
}

std::shared_ptr<Game::Levels::Level> XpManager::GetCurrentLevelData() const {
    return Game::Levels::LevelProgressManager::Instance()->CurrentLevel();
}

}  // namespace Managers
