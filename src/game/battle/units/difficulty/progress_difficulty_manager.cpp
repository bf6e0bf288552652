/*
 * Turns the player's wins and losses into the difficulty of the next battle. GetProgressDifficulty
 * evaluates on the first call and then returns the kept answer: a new level follows the overall
 * difficulty in the progress record, while a replayed one follows its own RepeatDifficulty.
 * RegisterResult works the other way, updating the level and progress records that the next
 * evaluation reads. Evaluating is not a pure read, since it clears streaks and moves stored
 * difficulties before saving. Both directions need a current level with a record.
 */
#include "game/battle/units/difficulty/progress_difficulty_manager.h"

#include "game/core/game_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"

using Game::Levels::LevelProgressManager;
using Game::Levels::LevelSaveData;
using Managers::GameManager;
using Managers::StatisticsManager;

namespace {

/// A player who loses this level at his first try gets more help than elsewhere.
constexpr int32_t StumblingBlockLevelId = 14;
// With fewer levels a single result would swing the rate too far: one loss out of one is already
// 0.
constexpr int32_t FewestLevelsForSuccessRate = 3;

// RegisterResult calls this before it changes anything, so without a current level it throws with
// no count moved.
LevelSaveData& CurrentLevelData() {
    const auto level = LevelProgressManager::Instance()->CurrentLevel();
    if (!level || !level->SavedData) throw std::runtime_error("the current level has no record");
    return *level->SavedData;
}

int32_t CurrentLevelIndex() { return LevelProgressManager::Instance()->CurrentMissionIndex(); }

// Levels run from Easiest at 0 to Brutal at 6, and a step past either end stops there: Hard, 3,
// shifted by -2 gives Easy, 1, while Easy shifted by -2 gives Easiest.
Difficulties Shifted(Difficulties difficulty, int32_t steps) {
    return static_cast<Difficulties>(
        std::clamp(static_cast<int32_t>(difficulty) + steps, 0, static_cast<int32_t>(Difficulties::Brutal)));
}

/// A result first ends a streak that went the other way.
int32_t Unbroken(int32_t streak, bool isWin) { return isWin ? std::max(streak, 0) : std::min(streak, 0); }

}  // namespace

DEFINE_TYPE(ProgressDifficultyManager) {
    FIELD(_currentDifficulty).RunTime();
    OPERATION(RegisterWin);
    OPERATION(RegisterLose);
}

Difficulties ProgressDifficultyManager::IncreaseDifficulty(Difficulties difficulty) { return Shifted(difficulty, 1); }

Difficulties ProgressDifficultyManager::DecreaseDifficulty(Difficulties difficulty) { return Shifted(difficulty, -1); }

// The root record is checked on each call, so fetch the reference again after a save is loaded
// instead of holding on to it.
ProgressDifficultySaveData& ProgressDifficultyManager::CurrentProgressData() {
    LoadDifficultyDatas();
    return *_currentProgressData;
}

void ProgressDifficultyManager::LoadDifficultyDatas() {
    // The root record is replaced whenever a save is loaded, so the one held here is checked against it.
    const auto& saved = GameManager::Instance()->gameData->progressDifficultySaveData;
    // Two null pointers compare equal, so the first test is what lets a missing record get as far
    // as FirstSave.
    if (saved && saved == _currentProgressData) return;
    Log::Info("Load Progress profile data");
    _currentProgressData = saved;
    if (!saved) FirstSave();
}

void ProgressDifficultyManager::FirstSave() {
    Log::Info("Create new progress data");
    _currentProgressData = std::make_shared<ProgressDifficultySaveData>();
    // The root record and this manager share one object, so later edits need no copying back
    // before SaveData.
    GameManager::Instance()->gameData->progressDifficultySaveData = _currentProgressData;
    SaveData();
}

void ProgressDifficultyManager::SaveData() { GameManager::Instance()->SaveGameData(); }

Difficulties ProgressDifficultyManager::GetProgressDifficulty() {
    // A second evaluation without a new result in between could step the stored difficulty again,
    // for instance while currentStreak stands at 2.
    if (!_difficultyCalculated) {
        ReCalculateDifficulty();
        LogDatas();
    }
    return _currentDifficulty;
}

Difficulties ProgressDifficultyManager::ReCalculateDifficulty() {
    const bool onBoarded = CurrentProgressData().onBoardingCompleted;
    Log::Info("On boarding completed: {}", onBoarded);
    AnalayzeFirstPlay(CurrentLevelData());
    const Difficulties difficulty = onBoarded ? EvaluateNewDifficulty() : EvaluateOnBoardingDifficulty();
    LevelProgressManager::Instance()->SaveLevelState();
    Log::Info("Progress Difficulty: {}", NameOf(difficulty));
    _difficultyCalculated = true;
    // The success rate shift goes into the answer but not into the saved records, so it does not
    // pile up from battle to battle.
    _currentDifficulty = SuccessRateChange(difficulty);
    SaveData();
    return _currentDifficulty;
}

void ProgressDifficultyManager::AnalayzeFirstPlay(const LevelSaveData& levelData) {
    StatisticsManager::Instance()->SetInteger("IsFirstPlayOfLevel", levelData.IsFirstPlay);
}

Difficulties ProgressDifficultyManager::EvaluateOnBoardingDifficulty() {
    LevelSaveData& level = CurrentLevelData();
    if (!level.WasPlayed) return CurrentProgressData().currentDifficulty;
    // Takes the streak and clears it at once. The clamp allows one step however long the streak
    // is, so -3 lowers Hard to Normal.
    level.RepeatDifficulty = Shifted(level.RepeatDifficulty, std::clamp(std::exchange(level.RepeatStreak, 0), -1, 1));
    return level.RepeatDifficulty;
}

// A replayed level goes up after one win and down after two losses in a row, or after a single
// loss at Brutal.
Difficulties ProgressDifficultyManager::EvaluateNewDifficulty() {
    LevelSaveData& level = CurrentLevelData();
    if (!level.WasPlayed) {
        CheckDifficultyChanges();
        return CurrentProgressData().currentDifficulty;
    }
    int32_t& streak = level.RepeatStreak;
    Difficulties& difficulty = level.RepeatDifficulty;
    const bool lostAtBrutal = streak < 0 && difficulty == Difficulties::Brutal;
    if (streak > 0) {
        difficulty = IncreaseDifficulty(difficulty);
        streak = 0;
    } else if (!lostAtBrutal && level.LevelID == StumblingBlockLevelId && level.TotalPlays == 1) {
        // The streak stays at -1 here, so a second loss makes it -2 and the next branch lowers the
        // level again: Hard becomes Easy, then Easiest.
        if (streak < 0) difficulty = Shifted(difficulty, -2);
    } else if (lostAtBrutal || streak <= -2) {
        difficulty = DecreaseDifficulty(difficulty);
        streak = 0;
    }
    return difficulty;
}

// Works on new levels. Two wins raise the difficulty but keep the streak, so a third raises it
// again and then clears it: evaluated after each win, Normal stays, becomes Hard, then VeryHard.
// Two losses, or one at Brutal, lower it and clear the streak at once.
void ProgressDifficultyManager::CheckDifficultyChanges() {
    int32_t& streak = CurrentProgressData().currentStreak;
    Difficulties& difficulty = CurrentProgressData().currentDifficulty;
    if (streak >= 2) {
        difficulty = IncreaseDifficulty(difficulty);
        if (streak > 2) streak = 0;
    } else if (streak <= -2 || (streak < 0 && difficulty == Difficulties::Brutal)) {
        difficulty = DecreaseDifficulty(difficulty);
        streak = 0;
    }
}

Difficulties ProgressDifficultyManager::SuccessRateChange(Difficulties difficulty) {
    const ProgressDifficultySaveData& progress = CurrentProgressData();
    const int32_t played = progress.uniqueLevelsWon + progress.uniqueLevelsLost;
    // Replays keep their own difficulty unshifted. The minimum count also keeps the division below
    // away from zero.
    if (CurrentLevelData().WasPlayed || played < FewestLevelsForSuccessRate) return difficulty;
    const float rate = static_cast<float>(progress.uniqueLevelsWon) / static_cast<float>(played);
    // One win in 3 levels is 0.33 and shifts by -2, 2 in 5 is 0.4 and shifts by -1, 3 in 6 changes
    // nothing, and 6 in 7 is 0.86 and shifts by +1.
    return Shifted(difficulty, rate < 0.35f ? -2 : rate < 0.5f ? -1 : rate > 0.85f ? 1 : 0);
}

void ProgressDifficultyManager::SetTutorialDifficulty(TutorialResult tutorialResult) {
    Log::Info("Tutorial Set Result: {}", NameOf(tutorialResult));
    ProgressDifficultySaveData& progress = CurrentProgressData();
    progress.tutorialResult = tutorialResult;
    // A skipped tutorial ends up at Normal, the same as an average result.
    progress.currentDifficulty = tutorialResult == TutorialResult::LowXp    ? Difficulties::Easy
                                 : tutorialResult == TutorialResult::HighXp ? Difficulties::Hard
                                                                            : Difficulties::Normal;
    SaveData();
}

void ProgressDifficultyManager::RegisterResult(bool isWin) {
    LevelSaveData& level = CurrentLevelData();
    ProgressDifficultySaveData& progress = CurrentProgressData();
    // Must be read before RegisterUniquePlay sets WasPlayed, or no play would count as the level's
    // first.
    const bool isUnique = !level.WasPlayed;
    level.IsFirstPlay = false;
    if (isWin) level.IsUniquePlay = isUnique;
    // Has to come before CheckOnBoarding, which sets firstLevel: the streak code tests whether
    // that is still NotPlayed.
    if (isUnique) RegisterUniquePlay(isWin);
    ++(isWin ? progress.levelsWon : progress.levelsLost);
    progress.isLastLevelWon = isWin;

    IncrementTotalPlays();
    CheckOnBoarding(isUnique, isWin);
    SetLevelStreak(isWin);
    StatisticsManager::Instance()->ChangeDeltaInteger("NoAdsSkipedAdCount", 1);
    CheckZoneSelectorConditions(isUnique, isWin);
    SaveData();
    LogDatas();
}

void ProgressDifficultyManager::RegisterUniquePlay(bool isWin) {
    ProgressDifficultySaveData& progress = CurrentProgressData();
    CurrentLevelData().WasPlayed = true;
    // The level starts from the overall difficulty; evaluations of its replays step this copy and
    // leave currentDifficulty alone.
    CurrentLevelData().RepeatDifficulty = progress.currentDifficulty;
    ++(isWin ? progress.uniqueLevelsWon : progress.uniqueLevelsLost);
    // A streak of 3 followed by a loss drops to 0 here and to -1 on the next line.
    progress.currentStreak = Unbroken(progress.currentStreak, isWin);
    // The very first result is left out of the streak, because onboarding sets the difficulty from
    // it directly.
    if (progress.firstLevel != OnBoardingStepResult::NotPlayed) progress.currentStreak += isWin ? 1 : -1;
}

void ProgressDifficultyManager::IncrementTotalPlays() { ++CurrentLevelData().TotalPlays; }

void ProgressDifficultyManager::CheckOnBoarding(bool isUnique, bool isWin) {
    using enum OnBoardingStepResult;
    ProgressDifficultySaveData& progress = CurrentProgressData();
    if (progress.onBoardingCompleted) return StatisticsManager::Instance()->SetInteger("NoAdsAdSkipped", 1);
    // After a lost first level a replay overwrites the result, so a loss and then a win counts as
    // Win. The next new level applies that result once more and ends onboarding.
    if (progress.firstLevel == NotPlayed || (progress.firstLevel == Lose && !isUnique)) {
        progress.firstLevel = isWin ? Win : Lose;
        SetOnBoardingDifficulty(progress.firstLevel);
    } else if (isUnique) {
        SetOnBoardingDifficulty(progress.firstLevel);
        progress.onBoardingCompleted = true;
    }
}

void ProgressDifficultyManager::SetOnBoardingDifficulty(OnBoardingStepResult firstLevel) {
    using enum Difficulties;
    // By the tutorial's result: skipped, low, normal, high.
    constexpr std::array afterLoss{Normal, Easiest, Normal, Normal};
    // Both tables follow the order of TutorialResult, so a change to that enum must be made here
    // too. HighXp has index 3: a win gives VeryHard, a loss Normal.
    constexpr std::array afterWin{Hard, Normal, Normal, VeryHard};
    ProgressDifficultySaveData& progress = CurrentProgressData();
    progress.currentDifficulty = (firstLevel == OnBoardingStepResult::Win ? afterWin : afterLoss)
                                     .at(static_cast<size_t>(progress.tutorialResult));
}

void ProgressDifficultyManager::SetLevelStreak(bool isWin) {
    int32_t& streak = CurrentLevelData().RepeatStreak;
    streak = Unbroken(streak, isWin) + (isWin ? 1 : -1);
    // Comes after the other edits to the level record in RegisterResult, so this one call follows
    // them all.
    LevelProgressManager::Instance()->SaveLevelState();
}

void ProgressDifficultyManager::CheckZoneSelectorConditions(bool isUniquePlay, bool isWin) {
    ProgressDifficultySaveData& progress = CurrentProgressData();
    const int32_t index = CurrentLevelIndex();
    Log::Info("last played index: {}, currentIndex: {}", progress.lastLevelPlayedIndex, index);
    // Stores the new index and compares the old one in a single step; the initial -1 matches no
    // real level.
    const bool sameLevel = std::exchange(progress.lastLevelPlayedIndex, index) == index;
    if (sameLevel) Log::Info("same level");
    progress.sameLevelPlayStreak = sameLevel ? progress.sameLevelPlayStreak + 1 : 1;

    AutoMoveMethod& move = RunTimeDataManager::RTDInstance().moveMethod;
    // A boss on the next index takes precedence over everything below, even after a loss.
    if (LevelProgressManager::Instance()->IndexIsBossLevel(index + 1)) {
        move = AutoMoveMethod::NextBoss;
    } else if (isUniquePlay || CurrentLevelData().Status == LevelSaveData::LevelStatus::NotPlayed) {
        move = isUniquePlay && isWin ? AutoMoveMethod::NextUncompleted : AutoMoveMethod::Stay;
    } else if (progress.sameLevelPlayStreak > 2 || isWin) {
        // A replay moves on after a win, or from the third result in a row on the same level. A
        // replay lost sooner leaves the earlier move in place.
        move = AutoMoveMethod::NextUncompleted;
    }
}

void ProgressDifficultyManager::LogDatas() {
    const LevelSaveData& level = CurrentLevelData();
    const ProgressDifficultySaveData& progress = CurrentProgressData();
    Log::Info("---Level Datas---");
    Log::Info("---Repeat Streak: {}---", level.RepeatStreak);
    Log::Info("---Was Played: {}---", level.WasPlayed);
    Log::Info("---Repeat Difficulty{}", NameOf(level.RepeatDifficulty));
    Log::Info("---Progress Datas---");
    Log::Info("---Tutorial Result: {}", NameOf(progress.tutorialResult));
    Log::Info("---First level Result: {}", NameOf(progress.firstLevel));
    Log::Info("---On Boarding Completed: {}---", progress.onBoardingCompleted);
    Log::Info("---Current Difficulty: {}---", NameOf(progress.currentDifficulty));
    Log::Info("---Current Streak: {}---", progress.currentStreak);
    Log::Info("---last played index: {}, currentIndex: {}---", progress.lastLevelPlayedIndex, CurrentLevelIndex());
}
