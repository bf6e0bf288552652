/*
 * Keeps the player's progress in step with the catalogue and the root save record. LoadLevelState
 * takes over saved records, links them to levels, locks what lies beyond the next unbeaten boss
 * and counts the stars, or creates fresh records if there are none. Play then raises statuses
 * through the unlock methods, and SaveLevelState puts this object into the root record unless the
 * written save holds more stars. Level and LevelSaveDatas share the same record objects, so a
 * status changed through either shows in both.
 */
#include "game/progression/levels/level_progress_manager.h"

#include "game/core/game_manager.h"
#include "game/core/save/save_manager.h"
#include "game/devtools/test/test_player_controller.h"
#include "platform/services/crash_reports.h"

namespace Game::Levels {
namespace {

using Managers::GameManager;
using Managers::SaveManager;
using LevelStatus = LevelSaveData::LevelStatus;

PerRun<std::shared_ptr<LevelProgressManager>> liveProgress;

// Returns the slot itself, so assigning to the result replaces the object that the root record
// holds.
std::shared_ptr<LevelProgressManager>& ProgressInRootRecord() {
    return GameManager::Instance()->gameData->levelSaveData;
}

int32_t StarsOf(const Level& level) { return level.SavedData ? level.SavedData->Stars() : 0; }

}  // namespace

DEFINE_TYPE(LevelProgressManager) {
    FIELD(LevelSaveDatas);
    FIELD(CurrentLevelID);
    FIELD(NextLevelID);
    FIELD(TotalAccumulatedPoints);
    FIELD(beachTutorialCompleted);
    FIELD(bridgeTutorialCompleted);
    FIELD(starterWeaponSelected);
    FIELD(tutorialPart1Completed);
    FIELD(tutorialPart2Completed);
}

const std::shared_ptr<LevelProgressManager>& LevelProgressManager::Instance() {
    // The new object is empty until LoadLevelState fills it.
    if (!*liveProgress) liveProgress = std::make_shared<LevelProgressManager>();
    return *liveProgress;
}

void LevelProgressManager::LoadLevelState(bool forceReload) {
    // Copied before the slot is overwritten below; otherwise the loaded progress would be lost
    // before Adopt reads it.
    const std::shared_ptr<LevelProgressManager> saved = ProgressInRootRecord();
    if (_isLodaded && !forceReload) {
        if (!IsBehind(saved)) ProgressInRootRecord() = Instance();
        return;
    }
    _isLodaded = true;
    ProgressInRootRecord() = Instance();
    if (saved && !saved->LevelSaveDatas.empty()) {
        Adopt(*saved);
        // The order counts: locking reads every level's record, so linking comes first, and the
        // stars are summed last because locking can take some away.
        LinkRecords();
        LockLevelsBeyondNextBoss();
        CalculateTotalPoints();
    } else {
        CreateRecords();
        CurrentLevelID = IndexToID(0);
        SaveLevelState();
    }
}

void LevelProgressManager::Adopt(const LevelProgressManager& saved) {
    // Copies pointers, so the records themselves are shared with the saved object. The star total
    // is not copied, as LoadLevelState counts it afresh.
    LevelSaveDatas = saved.LevelSaveDatas;
    // LinkRecords dereferences every entry, so nulls must go first.
    std::erase(LevelSaveDatas, nullptr);
    // The saved level may have left the catalogue.
    CurrentLevelID = IndexToID(IDToIndex(saved.CurrentLevelID));
    beachTutorialCompleted = saved.beachTutorialCompleted;
    bridgeTutorialCompleted = saved.bridgeTutorialCompleted;
    starterWeaponSelected = saved.starterWeaponSelected;
    tutorialPart1Completed = saved.tutorialPart1Completed;
    tutorialPart2Completed = saved.tutorialPart2Completed;
}

void LevelProgressManager::CreateRecords() {
    LevelSaveDatas.clear();
    bool pastFirstGroup = false;
    for (const auto& level : AllLevels()) {
        // Set before the record is added, so the first boss is locked too: with it at index 4,
        // levels 0 to 3 are open and 4 onward locked.
        pastFirstGroup |= level->IsBossLevel;
        AddRecord(*level, pastFirstGroup ? LevelStatus::Locked : LevelStatus::NotPlayed);
    }
}

void LevelProgressManager::AddRecord(Level& level, LevelStatus status) {
    // The list and the level get the same record, so play on the level changes what is saved.
    level.SavedData = LevelSaveDatas.emplace_back(std::make_shared<LevelSaveData>());
    level.SavedData->LevelID = level.LevelID;
    level.SavedData->Status = status;
}

void LevelProgressManager::LinkRecords() {
    // An added level's status depends on the records after it, so the saved ones are linked first.
    for (const auto& level : AllLevels()) {
        const auto record = std::find_if(LevelSaveDatas.begin(), LevelSaveDatas.end(),
                                         [&](const auto& saved) { return saved->LevelID == level->LevelID; });
        level->SavedData = record == LevelSaveDatas.end() ? nullptr : *record;
    }
    for (const auto& level : AllLevels()) {
        // AddRecord links at once, so an added level further on is judged with this one's status
        // in place.
        if (!level->SavedData) AddRecord(*level, StatusOfAddedLevel(level->LevelIndex()));
    }
}

LevelStatus LevelProgressManager::StatusOfAddedLevel(int32_t index) const {
    const LevelIndexRange group = FindRangeOfIndex(index);
    if (!group.Unlocked) return LevelStatus::Locked;
    if (!IndexIsBossLevel(index)) return LevelStatus::NotPlayed;

    // For a boss, FindRangeOfIndex looks past it, so this is the next boss or, without one, the
    // last level.
    const auto laterBoss = GetLevelByIndex(group.UpperIndex + 1);
    const bool laterBossIsLocked =
        laterBoss->IsBossLevel && laterBoss->SavedData && laterBoss->SavedData->Status == LevelStatus::Locked;
    // With OneStar the added boss passes as beaten, so NextBossLevel moves on and the levels
    // behind it stay open. With Locked it can become the next boss itself, and the load then locks
    // what follows.
    return laterBossIsLocked ? LevelStatus::OneStar : LevelStatus::Locked;
}

void LevelProgressManager::LockLevelsBeyondNextBoss() {
    const int32_t bossIndex = NextBossLevel()->LevelIndex();
    for (int32_t index = bossIndex + 1; index <= LastLevelIndex(); ++index) {
        LevelStatus& status = GetLevelByIndex(index)->SavedData->Status;
        // The exchange yields the old status, so the flag is set when a level really was open.
        // Locking drops its stars, and without the flag IsBehind could prefer the old save and
        // undo the change.
        if (std::exchange(status, LevelStatus::Locked) != LevelStatus::Locked) LevelRearrangementMade = true;
    }
    // The boss itself is in neither loop and keeps its status; CheckForUnlocks opens it once the
    // stars suffice.
    for (int32_t index = 0; index < bossIndex; ++index) UnlockLevelByIndex(index);
}

bool LevelProgressManager::IsBehind(const std::shared_ptr<LevelProgressManager>& saved) {
    CalculateTotalPoints();
    // The own total is counted afresh, the saved one taken as stored. A tie favours this object,
    // and a missing save is never ahead.
    return saved && saved->TotalAccumulatedPoints > TotalAccumulatedPoints && !*LevelRearrangementMade;
}

void LevelProgressManager::SaveLevelState() {
    const std::shared_ptr<LevelProgressManager> written = SaveManager::GetPreviousLevelProgressState();
    const bool keepWritten = IsBehind(written);
    Log::Info(keepWritten ? "Saving previous game data" : "Saving current game data");
    // If the written save wins, it goes into the root record while this object keeps its own
    // state.
    GameManager::Instance()->SetLevelSaveData(keepWritten ? written : Instance());
    if (!keepWritten) return;

    const std::string reason = "Previous data had more points than current data, using old data instead.";
    platform::CrashReports::SetKey("LevelProgressManager_error", reason);
    Log::Error("LevelProgressManager error: " + reason);
}

int32_t LevelProgressManager::CalculateCurrentPoints() const {
    const LevelIndexRange range = CurrentLevelRange();
    int32_t stars = 0;
    for (int32_t index = range.LowerIndex; index <= range.UpperIndex; ++index)
        stars += StarsOf(*GetLevelByIndex(index));
    return stars;
}

void LevelProgressManager::CalculateTotalPoints() {
    // While a test player exists the total stays as it is, including one set through
    // SetTotalStars.
    if (Player::TestPlayerController::Instance()) return;
    TotalAccumulatedPoints = 0;
    for (const auto& level : AllLevels()) TotalAccumulatedPoints += StarsOf(*level);
}

int32_t LevelProgressManager::TotalStars() {
    CalculateTotalPoints();
    return TotalAccumulatedPoints;
}

void LevelProgressManager::CheckForUnlocks() {
    // Counts the group before the next boss, without the boss. At the default of 16, six levels
    // with 3, 3, 3, 3, 2 and 2 stars just open it.
    if (CalculateCurrentPoints() >= _starsNeededForBossLevelUnlock) UnlockLevelByIndex(NextBossLevel()->LevelIndex());
}

void LevelProgressManager::UnlockNextMissionGroup() {
    // No boss group follows the last boss. The comparison is by pointer, which works because both
    // come from the same catalogue objects.
    if (CurrentLevel() == LastBossLevel()) return;
    // The range depends on which bosses are beaten, so a boss's win must be recorded before this
    // call for the next group to open.
    const LevelIndexRange range = CurrentLevelRange();
    for (int32_t index = range.LowerIndex; index <= range.UpperIndex; ++index) UnlockLevelByIndex(index);
}

void LevelProgressManager::UnlockLevelByIndex(int32_t index) {
    const auto record = GetLevelByIndex(index)->SavedData;
    // Raises Locked and nothing else, so repeated calls cost no stars.
    if (record && record->Status == LevelStatus::Locked) record->Status = LevelStatus::NotPlayed;
}

void LevelProgressManager::UnlockNextLevel() {
    // The last level has no successor, and an unknown current id, whose index lies past the end,
    // is stopped here too.
    if (CurrentMissionIndex() < LastLevelIndex()) UnlockLevelByIndex(CurrentMissionIndex() + 1);
}

std::string LevelProgressManager::MissionCode() const {
    const std::string scene = Scenes::ActiveName();
    if (!GetLevelDataBySceneName(scene)) return scene;
    const auto level = CurrentLevel();
    return level ? level->SceneName : "";
}

void LevelProgressManager::AddAmmoCurrentLevel(int32_t /*primary*/, int32_t /*secondary*/) {
    const auto level = GetLevelByIndex(CurrentMissionIndex());
    // SecondaryAmmo includes the extra rounds from here until DeActiveBuff clears the flags.
    level->ExtraPrimary = level->ExtraSecondary = true;
    SaveLevelState();
}

void LevelProgressManager::TestUnlockTillIndex(int32_t index) {
    for (int32_t each = 0; each <= std::min(index, LastLevelIndex()); ++each) {
        // For index 5, levels 0 to 4 get three stars and 5 is open; later levels keep their
        // status. Points are untouched, so searches for unfinished levels see no change.
        GetLevelByIndex(each)->SavedData->Status = each == index ? LevelStatus::NotPlayed : LevelStatus::ThreeStar;
    }
    SaveLevelState();
    GameManager::Instance()->LoadScene(GameManager::MainSceneName());
}

}  // namespace Game::Levels
