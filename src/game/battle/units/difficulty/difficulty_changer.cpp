/*
 * Converts the evaluator's two multipliers into damage strengths and publishes them through
 * ShootingTrackerSingleton. The sides cross over: the enemy multiplier drives allyPower, and the
 * ally multiplier drives enemyPower.
 */
#include "game/battle/units/difficulty/difficulty_changer.h"

#include "game/battle/units/shooting_tracker_singleton.h"

namespace DynamicDifficulty {
namespace {
constexpr float PowerInPlaceOfNegative = 0.1f;
}

DEFINE_TYPE(DifficultyChanger) {
    FIELD(allyPower).RunTime();
    FIELD(enemyPower).RunTime();
    FIELD(allyPowerChangeMultiplier);
    FIELD(enemyPowerChangeMultiplier);
}

void DifficultyChanger::UpdatePowers(float dynamicEnemyDifficulty, float dynamicAllyDifficulty,
                                     float defaultDifficulty) {
    // The deviation from the default is scaled around 1. With a default of 1 and a change
    // multiplier of 2, an input of 1.5 gives 2, while 0.2 gives -0.6, which is then replaced by
    // 0.1.
    allyPower = (dynamicEnemyDifficulty / defaultDifficulty - 1) * allyPowerChangeMultiplier + 1;
    enemyPower = (dynamicAllyDifficulty / defaultDifficulty - 1) * enemyPowerChangeMultiplier + 1;
    if (debug) Log::Info("Enemy Power: {}, Ally Power: {}", enemyPower, allyPower);
    if (allyPower < 0) allyPower = PowerInPlaceOfNegative;
    if (enemyPower < 0) enemyPower = PowerInPlaceOfNegative;
    ShootingTrackerSingleton::Instance()->DifficultyManagerEnemyDamageMultiplier = enemyPower;
    ShootingTrackerSingleton::Instance()->DifficultyManagerAllyDamageMultiplier = allyPower;
    if (debug) Log::Info("--------Difficulty Logs End--------");
}

}  // namespace DynamicDifficulty
