#pragma once

#include "game/core/singleton.h"
#include "game/progression/levels/level.h"

namespace Managers {

/// A line of the XP table, or a row of the result screen.
struct XpPair {
    DECLARE_RECORD(XpPair);
    enum class XpType {
        EnemyKilled,
        HeadShot,
        GroupKill,
        AmmoLeft,
        PowerUpUsed,
        AlliedLeft,
        AccuracyValue,
        AccuracyBonusXP
    };

    XpPair() = default;
    XpPair(std::string key, int32_t count, XpType type) : Key(std::move(key)), Count(count), xpType(type) {}

    std::string Key;
    std::string Name;
    int32_t Multiplier = 0;
    int32_t Count = 0;
    int32_t ResultValue = 0;
    std::string Prefixes;
    XpType xpType = XpType::EnemyKilled;
};

/// What each deed in a battle is worth.
class XpManagerInitData : public Asset {
    DECLARE_TYPE(XpManagerInitData, Asset);

public:
    std::vector<XpPair> templateXpList;
};

/// Turns the counters of one finished battle into XP and stars.
class XpManager : public AutoCleanupSingleton<XpManager> {
    DECLARE_TYPE(XpManager, AutoCleanupSingleton<XpManager>);

public:
    /// `successMission` is 1 for a won battle.
    void XpCalculator(int32_t successMission, int32_t levelHighScore, bool isFakeLevel, bool isEventLevel);
    /// For a timed event's battle, which lasted this many seconds.
    void XpCalculator(int32_t duration);
    void AddXpGained(int32_t xpGained, int32_t successMission, int32_t levelHighScore, bool isFakeLevel);
    /// Also counts the stars in the statistics, so it is called once per won battle.
    Game::Levels::LevelSaveData::LevelStatus CalculateStar();
    int32_t CalculateAccuracyBonusXP() const;
    /// The worth of the first line of that kind.
    int32_t GetXpAmount(XpPair::XpType type) const;
    std::shared_ptr<Game::Levels::Level> GetCurrentLevelData() const;
    const std::vector<XpPair>& GetXpPairs() const { return _xpPairs; }
    const std::vector<XpPair>& GetXpPairGroup() const { return _xpPairGroup; }
    void InitXpPairGroup();
    void ResetAllValue();
    void XpPairUI();
    void TestAddXpGained(int32_t xpGained) { CreditXp(xpGained); }

    int32_t TotalXp = 0;

private:
    enum class Tally { Statistics, Event };

    void OnCreate() override;
    void SumTable(Tally tally);
    static int32_t CountOf(const XpPair& line, Tally tally);
    void AddToEventScore();
    static void CreditXp(int32_t xp);

    std::vector<XpPair> _xpPairs;
    std::vector<XpPair> _xpPairGroup;
};

}  // namespace Managers
