#pragma once

#include "game/core/singleton.h"

namespace Managers {

/// Plays full-screen effects by name.
class ScreenParticleManager : public AutoCleanupSingleton<ScreenParticleManager> {
    DECLARE_TYPE(ScreenParticleManager, AutoCleanupSingleton<ScreenParticleManager>);

public:
    /// A node that plays from its start whenever it is activated.
    struct Effect {
        DECLARE_RECORD(Effect);
        std::string effectName;
        Ref<SceneNode> effectTransform;
    };

    void PlayEffect(const std::string& effectName);

private:
    std::vector<Effect> effects;
};

}  // namespace Managers
