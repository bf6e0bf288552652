#pragma once

#include "game/core/singleton.h"

namespace Managers {

/// Plays full-screen effects by name.
class ScreenParticleManager : public AutoCleanupSingleton<ScreenParticleManager> {
    DECLARE_TYPE(ScreenParticleManager, AutoCleanupSingleton<ScreenParticleManager>);

public:
    void PlayEffect(const std::string& /*effectName*/) {}
};

}  // namespace Managers
