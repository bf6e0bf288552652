#pragma once

#include "engine/data/type.h"
#include "game/battle/units/difficulty/difficulties.h"

/// The history of wins and losses that the next battle's difficulty follows.
class ProgressDifficultySaveData {
    DECLARE_RECORD(ProgressDifficultySaveData);

public:
    enum class TutorialResult { Skip, LowXp, NormalXp, HighXp };
    enum class OnBoardingStepResult { NotPlayed, Win, Lose };

    TutorialResult tutorialResult = TutorialResult::Skip;
    OnBoardingStepResult firstLevel = OnBoardingStepResult::NotPlayed;
    bool onBoardingCompleted = false;
    int32_t lastLevelPlayedIndex = -1;
    int32_t sameLevelPlayStreak = 1;
    /// On new levels: wins count up, losses down.
    int32_t currentStreak = 0;
    int32_t levelsWon = 0;
    int32_t levelsLost = 0;
    int32_t uniqueLevelsWon = 0;
    int32_t uniqueLevelsLost = 0;
    Difficulties currentDifficulty = Difficulties::Normal;
    bool isLastLevelWon = false;
    int32_t AdUniquePlayStreak = 0;
};
