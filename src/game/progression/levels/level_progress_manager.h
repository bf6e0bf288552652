#pragma once

#include "engine/base/per_run.h"
#include "game/progression/levels/level.h"

namespace Game::Levels {

/// The campaign's catalogue joined to the player's progress; the root save record holds this very object.
///
/// Levels form groups, each closed by a boss. An index is a position in AllLevels.
class LevelProgressManager {
    DECLARE_RECORD(LevelProgressManager);

public:
    /// Both bounds are included.
    struct LevelIndexRange {
        int32_t LowerIndex = 0;
        int32_t UpperIndex = 0;
        bool Unlocked = false;
    };

    static const std::shared_ptr<LevelProgressManager>& Instance();

    /// Takes the progress from the root record, once in a run unless forced. A later call that is not forced puts
    /// this object back into a record that a scene has read afresh.
    void LoadLevelState(bool forceReload);
    /// Refuses to replace a save that holds more stars.
    void SaveLevelState();
    bool IsLodaded() const { return _isLodaded; }

    // The catalogue. A lookup that matches nothing gives null.

    const LevelList& AllLevels() const;
    const LevelList& AllBossLevels() const;
    const std::vector<std::shared_ptr<Zone>>& AllZones() const;
    std::shared_ptr<Level> GetLevelData(int32_t levelId) const;
    std::shared_ptr<Level> GetLevelByID(int32_t levelID) const { return GetLevelData(levelID); }
    std::shared_ptr<Level> GetLevelDataBySceneName(std::string_view sceneName) const;
    bool SceneExistsInLevels(std::string_view sceneName) const;
    std::shared_ptr<Zone> GetZoneDataByLevelID(int32_t levelId) const;
    /// Throws outside the catalogue.
    std::shared_ptr<Level> GetLevelByIndex(int32_t levelIndex) const;
    /// An unknown id lies just past the end.
    int32_t IDToIndex(int32_t levelId) const;
    /// Past the end, the first level's id.
    int32_t IndexToID(int32_t index) const;
    bool IndexIsBossLevel(int32_t index) const;
    int32_t LastLevelIndex() const;
    std::shared_ptr<Level> LastLevel() const;
    std::shared_ptr<Level> FirstBossLevel() const;
    std::shared_ptr<Level> LastBossLevel() const;

    // Where the player stands.

    std::shared_ptr<Level> CurrentLevel() const { return GetLevelData(CurrentLevelID); }
    /// The mission that a battle's records name: the current level's scene, or, in a battle that is no level of the
    /// campaign (the beach tutorial, an event, the range), that battle's own scene.
    std::string MissionCode() const;
    int32_t CurrentMissionIndex() const { return IDToIndex(CurrentLevelID); }
    int32_t CurrentStageIndex() const;
    /// Goes by the active scene, not by the current id.
    Level::LevelType CurrentLevelType() const;
    int32_t CurrentZoneID() const { return _currentZoneID; }
    void SetCurrentZoneID(int32_t id) { _currentZoneID = id; }
    int32_t CurrentWorldID();
    void SetCurrentWorldID(int32_t id) { _currentWorldID = id; }
    /// The first unbeaten boss, or else the last level.
    std::shared_ptr<Level> NextBossLevel() const;
    /// The last beaten boss.
    std::shared_ptr<Level> PreviousBossLevel() const;
    bool NumberOfLevelsFinished(int32_t levelCount) const;
    int32_t IndexOfLevelLeftOff() const;
    /// These three give `currentIndex` back when there is no such level.
    int32_t NextUnCompletedLevelIndex(int32_t currentIndex) const;
    int32_t NextBossLevelIndex(int32_t currentIndex) const;
    int32_t PreviousUnCompletedLevel(int32_t currentIndex) const;
    bool IsFinishedAllMissions() const;
    bool AllTutorialsCompleted() const { return beachTutorialCompleted; }

    // Groups and stars.

    /// The group whose boss is the next to beat.
    LevelIndexRange CurrentLevelRange() const;
    LevelIndexRange FindRangeOfIndex(int32_t index) const;
    /// The current level's group with its boss.
    LevelList FindLevelsInRange() const;
    /// The stars of CurrentLevelRange.
    int32_t CalculateCurrentPoints() const;
    void CalculateTotalPoints();
    int32_t TotalStars();
    void SetTotalStars(int32_t stars) { TotalAccumulatedPoints = stars; }
    int32_t StarsNeededForBossLevelUnlock() const { return _starsNeededForBossLevelUnlock; }
    void SetStarsNeededForBossLevelUnlock(int32_t stars) { _starsNeededForBossLevelUnlock = stars; }

    void CheckForUnlocks();
    void UnlockNextMissionGroup();
    void UnlockLevelByIndex(int32_t index);
    void UnlockNextLevel();
    void AddAmmoCurrentLevel(int32_t primary, int32_t secondary);
    void TestUnlockTillIndex(int32_t index);

    /// Set when a load locked levels again; it lifts the save guard for the rest of the run.
    static inline PerRun<bool> LevelRearrangementMade;

    /// Records of levels that left the catalogue stay.
    std::vector<std::shared_ptr<LevelSaveData>> LevelSaveDatas;
    int32_t CurrentLevelID = 0;
    int32_t NextLevelID = 0;
    int32_t TotalAccumulatedPoints = 0;
    bool beachTutorialCompleted = false;
    bool bridgeTutorialCompleted = false;
    bool starterWeaponSelected = false;
    int32_t tutorialPart1Completed = 0;
    int32_t tutorialPart2Completed = 0;

private:
    static const std::vector<World>& Worlds();
    void Adopt(const LevelProgressManager& saved);
    void CreateRecords();
    void LinkRecords();
    void AddRecord(Level& level, LevelSaveData::LevelStatus status);
    LevelSaveData::LevelStatus StatusOfAddedLevel(int32_t index) const;
    void LockLevelsBeyondNextBoss();
    bool IsBehind(const std::shared_ptr<LevelProgressManager>& saved);

    int32_t _currentZoneID = 0;
    int32_t _currentWorldID = 0;
    int32_t _starsNeededForBossLevelUnlock = 16;
    bool _isLodaded = false;
};

}  // namespace Game::Levels
