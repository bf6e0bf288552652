/*
 * Offers two entry points around one shared progress record: asking for the difficulty before a
 * battle, and registering the win or loss after it. The private steps split the same way, into
 * those that evaluate and those that record.
 */
#pragma once

#include "game/battle/units/difficulty/progress_difficulty_save_data.h"
#include "game/core/singleton.h"

namespace Game::Levels {
struct LevelSaveData;
}

/// Chooses each battle's difficulty from the player's history, and records how the battle went.
class ProgressDifficultyManager : public AutoCleanupSingleton<ProgressDifficultyManager> {
    DECLARE_TYPE(ProgressDifficultyManager, AutoCleanupSingleton<ProgressDifficultyManager>);

public:
    using TutorialResult = ProgressDifficultySaveData::TutorialResult;
    using OnBoardingStepResult = ProgressDifficultySaveData::OnBoardingStepResult;

    /// The record inside the root save record, made on first use.
    ProgressDifficultySaveData& CurrentProgressData();

    /// Computed once in a scene.
    Difficulties GetProgressDifficulty();
    // Skips the kept answer and evaluates again, which can clear streaks and step the stored
    // difficulties.
    Difficulties ReCalculateDifficulty();
    void RegisterWin() { RegisterResult(true); }
    void RegisterLose() { RegisterResult(false); }
    void SetTutorialDifficulty(TutorialResult tutorialResult);

    static Difficulties IncreaseDifficulty(Difficulties difficulty);
    static Difficulties DecreaseDifficulty(Difficulties difficulty);

private:
    void LoadDifficultyDatas();
    void FirstSave();
    static void SaveData();
    void LogDatas();

    Difficulties EvaluateOnBoardingDifficulty();
    Difficulties EvaluateNewDifficulty();
    void CheckDifficultyChanges();
    Difficulties SuccessRateChange(Difficulties difficulty);
    static void AnalayzeFirstPlay(const Game::Levels::LevelSaveData& levelData);

    void RegisterResult(bool isWin);
    void RegisterUniquePlay(bool isWin);
    static void IncrementTotalPlays();
    void CheckOnBoarding(bool isUnique, bool isWin);
    void SetOnBoardingDifficulty(OnBoardingStepResult firstLevel);
    static void SetLevelStreak(bool isWin);
    void CheckZoneSelectorConditions(bool isUniquePlay, bool isWin);

    // Shared with the root save record, so edits made through it are already in what gets saved.
    std::shared_ptr<ProgressDifficultySaveData> _currentProgressData;
    // Includes the success rate shift, so it can differ from currentDifficulty in the record.
    Difficulties _currentDifficulty = Difficulties::Normal;
    // Set by ReCalculateDifficulty and not cleared by a new result, so the answer holds for this
    // manager's lifetime.
    bool _difficultyCalculated = false;
};
