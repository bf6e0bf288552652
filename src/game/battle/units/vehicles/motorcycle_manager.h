#pragma once

#include "game/core/singleton.h"

class MotorCycleSoldierPoint;

/// Wakes the soldiers by the roadside of a motorcycle ride, a section at a time.
class MotorcycleManager : public AutoCleanupSingleton<MotorcycleManager> {
    DECLARE_TYPE(MotorcycleManager, AutoCleanupSingleton<MotorcycleManager>);

public:
    enum class MotorcycleSections { part1, part2, part3, part4, part5, part6, part7, part8, part9, part10 };

    int32_t MotorcycleEnemyTroopDamage() const { return motorcycleEnemySoldierDamage; }
    void ActivatePointsWithSection(MotorcycleSections sectionToActivate);

    std::vector<Ref<MotorCycleSoldierPoint>> SoldierPoints;

private:
    int32_t motorcycleEnemySoldierDamage = 100;
};

/// Where one soldier appears by the roadside.
class MotorCycleSoldierPoint : public Component {
    DECLARE_TYPE(MotorCycleSoldierPoint, Component);

public:
    /// Only the first call has an effect.
    void ActivateSoldier();

    MotorcycleManager::MotorcycleSections section{};

private:
    void OnStart() override;
    /// Zero when none is found.
    Vec3 GenerateNavPoint() const;

    bool startActive = false;
    Template soldierTemplate;
    float runRange = 0;
    Vec2 shootDistanceRandomness;
    float moveDelay = 0;
    Vec2 moveDelayRandomness;
    bool didActivate = false;
};
