#include "game/battle/units/allies/guns/allied_machine_gun.h"

/// The machine gun of an allied plane, which holds its fire beyond its range.
class AllyAirBrowningController : public AlliedMachineGun {
    DECLARE_TYPE(AllyAirBrowningController, AlliedMachineGun);

    bool IsInRange() const override { return DistanceToTarget() <= maxRange; }

    float maxRange = 50;
};

DEFINE_TYPE(AllyAirBrowningController) { FIELD(maxRange); }
