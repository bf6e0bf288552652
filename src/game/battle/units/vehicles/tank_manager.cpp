/*
 * Registers the scene's list of fake targets, from which tanks draw.
 */
#include "game/battle/units/vehicles/tank_manager.h"

namespace ExtraManagers {

DEFINE_TYPE(TankManager) { FIELD(fakeTankTarget); }

}  // namespace ExtraManagers
