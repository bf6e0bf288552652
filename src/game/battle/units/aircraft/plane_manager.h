#pragma once

#include "game/battle/units/difficulty/static_difficulty_manager.h"

namespace Managers {

/// How many enemy planes a battle allows at each difficulty, and how hard they hit.
class PlaneManager : public Singleton<PlaneManager> {
    DECLARE_TYPE(PlaneManager, Singleton<PlaneManager>);

public:
    struct PlaneDifficultyProfile {
        DECLARE_RECORD(PlaneDifficultyProfile);

        StaticDifficultyManager::Difficulties difficultyLevel{};
        int32_t MaxEnemyPlanesAtSameTime = 100;
        int32_t ExtraPlaneSpawn = 0;
        int32_t SpawnFrequencyEveryXGroups = 1;
    };

    bool MaxEnemyPlanesReached() const;
    int32_t CurrentExtraPlaneSpawn() const;
    int32_t CurrentExtraPlaneSpawnFrequency() const;

    int32_t fighterDamage = 50;
    int32_t bomberDamage = 50;

private:
    std::optional<PlaneDifficultyProfile> CurrentProfile() const;

    std::vector<PlaneDifficultyProfile> planeSpawnDifficulties;
};

}  // namespace Managers
