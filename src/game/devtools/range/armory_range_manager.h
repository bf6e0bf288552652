#pragma once

#include "game/core/singleton.h"

/// Takes the player from the menu to the practice range.
class ArmoryRangeManager : public AutoCleanupSingleton<ArmoryRangeManager> {
    DECLARE_TYPE(ArmoryRangeManager, AutoCleanupSingleton<ArmoryRangeManager>);

public:
    void GotoRange() {}
    void GotoRange(int32_t /*weaponId*/) {}
};
