#pragma once

#include "game/core/singleton.h"

/// Sends harmless planes across the sky.
class PlaneController : public AutoCleanupSingleton<PlaneController> {
    DECLARE_TYPE(PlaneController, AutoCleanupSingleton<PlaneController>);

public:
    void StopSpawningPlanes() { CancelAllCalls(); }
};
