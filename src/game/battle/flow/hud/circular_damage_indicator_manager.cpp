#include "game/battle/flow/hud/circular_damage_indicator_manager.h"

namespace Managers {

DEFINE_TYPE(CircularDamageIndicatorManager) {}

}  // namespace Managers
