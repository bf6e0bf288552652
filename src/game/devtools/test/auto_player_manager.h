#pragma once

#include "game/core/singleton.h"

/// Plays battles by itself, for the developers.
class AutoPlayerManager : public AutoCleanupSingleton<AutoPlayerManager> {
    DECLARE_TYPE(AutoPlayerManager, AutoCleanupSingleton<AutoPlayerManager>);

public:
    bool isAutoPlayer = false;
    bool isEnemyDead = false;
};
