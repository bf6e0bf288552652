#pragma once

#include "game/core/singleton.h"

/// Directs the soldiers by the roadside of a motorcycle ride.
class MotorcycleManager : public AutoCleanupSingleton<MotorcycleManager> {
    DECLARE_TYPE(MotorcycleManager, AutoCleanupSingleton<MotorcycleManager>);

public:
    enum class MotorcycleSections { part1, part2, part3, part4, part5, part6, part7, part8, part9, part10 };

    int32_t MotorcycleEnemyTroopDamage() const { return motorcycleEnemySoldierDamage; }

private:
    int32_t motorcycleEnemySoldierDamage = 100;
};
