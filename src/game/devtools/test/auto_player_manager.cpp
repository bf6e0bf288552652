#include "game/devtools/test/auto_player_manager.h"

DEFINE_TYPE(AutoPlayerManager) {
    FIELD(isAutoPlayer).RunTime();
    FIELD(isShooting).RunTime();
    FIELD(isReloading).RunTime();
    FIELD(isEnemyDead).RunTime();
}

void AutoPlayerManager::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    // The battles ask whether one exists, and it is placed rather than made on request.
    if (!IsCopy()) SetInstance(this);
}
