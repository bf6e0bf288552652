#pragma once

#include "game/battle/units/difficulty/difficulties.h"
#include "game/core/singleton.h"

/// How one difficulty level paces the waves and weighs each side's fire.
class StaticDifficultyProfile : public Asset {
    DECLARE_TYPE(StaticDifficultyProfile, Asset);

public:
    /// Divides the wave clock, so larger is slower.
    float WaveTimeStep() const { return waveTimeStep; }
    float EnemyDamageMultiplierToAllies() const { return enemyDamageMultiplier; }
    float AllyDamageMultiplierToEnemies() const { return allyDamageMultiplier; }

private:
    float waveTimeStep = 1;
    float enemyDamageMultiplier = 1;
    float allyDamageMultiplier = 1;
};

/// Holds the seven difficulty profiles and knows which is in force.
class StaticDifficultyManager : public ScriptableSingleton<StaticDifficultyManager> {
    DECLARE_TYPE(StaticDifficultyManager, ScriptableSingleton<StaticDifficultyManager>);

public:
    using Difficulties = ::Difficulties;

    void SetDifficulty(Difficulties difficulty);
    /// Never null: Normal until a battle has chosen.
    const std::shared_ptr<StaticDifficultyProfile>& CurrentDifficulty() const;
    Difficulties CurrentDifficultyEnum() const { return currentDifficultyEnum; }

private:
    std::shared_ptr<StaticDifficultyProfile> Brutal, Extreme, VeryHard, Hard, Normal, Easy, Easiest;
    Difficulties currentDifficultyEnum = Difficulties::Normal;
};
