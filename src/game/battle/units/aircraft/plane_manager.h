#pragma once

#include "game/battle/units/difficulty/difficulties.h"
#include "game/core/singleton.h"

namespace Managers {

/// How many enemy planes a battle allows at each difficulty, how hard they hit, and how well the allied guns answer.
class PlaneManager : public Singleton<PlaneManager> {
    DECLARE_TYPE(PlaneManager, Singleton<PlaneManager>);

public:
    struct PlaneDifficultyProfile {
        DECLARE_RECORD(PlaneDifficultyProfile);

        Difficulties difficultyLevel{};
        int32_t MaxEnemyPlanesAtSameTime = 100;
        int32_t ExtraPlaneSpawn = 0;
        int32_t SpawnFrequencyEveryXGroups = 1;
    };

    struct AntiAirDifficultyProfile {
        DECLARE_RECORD(AntiAirDifficultyProfile);

        Difficulties difficultyLevel{};
        int32_t AllyAntiAirDamage = 50;
        float ShotsPerSecond = 2;
    };

    bool MaxEnemyPlanesReached() const;
    int32_t CurrentExtraPlaneSpawn() const;
    int32_t CurrentExtraPlaneSpawnFrequency() const;
    int32_t CurrentAllyAntiAirDamage() const;
    float CurrentAllyAntiAirFireRate() const;

    float ChaseFighterFastSpeedMultiplier = 1.5f;
    float ChaseFighterFastSpeedMinimumDistance = 300;
    float ChaseFighterFollowDistance = 100;
    float ChaseFighterAttackableDistance = 200;
    float ChaseFighterDamage = 15;
    /// 0 leaves a chase fighter's speed as it is.
    float ChaseFighterInitialSpeed = 0;
    int32_t fighterDamage = 50;
    int32_t bomberDamage = 50;

private:
    std::vector<PlaneDifficultyProfile> planeSpawnDifficulties;
    std::vector<AntiAirDifficultyProfile> antiAirDifficulties;
};

}  // namespace Managers
