#pragma once

#include "game/core/singleton.h"

namespace DynamicDifficulty {

/// Turns the evaluator's multipliers into the strength of each side's fire.
class DifficultyChanger : public AutoCleanupSingleton<DifficultyChanger> {
    DECLARE_TYPE(DifficultyChanger, AutoCleanupSingleton<DifficultyChanger>);

public:
    /// A surplus of enemies strengthens the allies, and a surplus of allies the enemies.
    void UpdatePowers(float dynamicEnemyDifficulty, float dynamicAllyDifficulty, float defaultDifficulty);
    float AllyPower() const { return allyPower; }
    float EnemyPower() const { return enemyPower; }

private:
    void OnStart() override { allyPower = enemyPower = 1; }

    float allyPower = 1;
    float enemyPower = 1;
    float allyPowerChangeMultiplier = 1;
    float enemyPowerChangeMultiplier = 1;
};

}  // namespace DynamicDifficulty
