/*
 * Registers the fields of the player's difficulty history by name, so that the type system can
 * reach each of them.
 */
#include "game/battle/units/difficulty/progress_difficulty_save_data.h"

DEFINE_TYPE(ProgressDifficultySaveData) {
    FIELD(tutorialResult);
    FIELD(firstLevel);
    FIELD(onBoardingCompleted);
    FIELD(lastLevelPlayedIndex);
    FIELD(sameLevelPlayStreak);
    FIELD(currentStreak);
    FIELD(levelsWon);
    FIELD(levelsLost);
    FIELD(uniqueLevelsWon);
    FIELD(uniqueLevelsLost);
    FIELD(currentDifficulty);
    FIELD(isLastLevelWon);
    FIELD(AdUniquePlayStreak);
}
