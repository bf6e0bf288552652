/*
 * Restarts every registered effect whose name matches the request; entries that share a name all
 * play, and an unknown name does nothing.
 */
#include "game/battle/flow/hud/screen_particle_manager.h"

namespace Managers {

DEFINE_TYPE(ScreenParticleManager::Effect) {
    FIELD(effectName).Required();
    FIELD(effectTransform).Required();
}

DEFINE_TYPE(ScreenParticleManager) {
    FIELD(effects);
    OPERATION(PlayEffect);
}

void ScreenParticleManager::PlayEffect(const std::string& effectName) {
    for (const Effect& effect : effects) {
        if (effect.effectName != effectName) continue;
        // Switching off first makes an effect that is still active start over.
        effect.effectTransform->SetActive(false);
        effect.effectTransform->SetActive(true);
    }
}

}  // namespace Managers
