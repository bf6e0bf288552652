#include "game/battle/flow/hud/screen_particle_manager.h"

namespace Managers {

DEFINE_TYPE(ScreenParticleManager) {}

}  // namespace Managers
