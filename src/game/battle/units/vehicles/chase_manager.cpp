/*
 * Registers the settings of the ChaseManager singleton by name; their defaults stand in the class,
 * and no logic lives here.
 */
#include "game/battle/units/vehicles/chase_manager.h"

namespace Game {

DEFINE_TYPE(ChaseManager) {
    FIELD(CrouchDelayInterval);
    FIELD(StandDelayInterval);
    FIELD(ChangeTargetInterval);
    FIELD(DamagePerShot);
    FIELD(ShotsPerStandup);
    FIELD(MinimumDistanceToShoot);
    FIELD(WaitTimeIfOutOfDistance);
}

}  // namespace Game
