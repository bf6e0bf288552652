#pragma once

#include "game/core/singleton.h"

/// The flags by which a battle reports to the automatic player of the campaign.
class AutoPlayerManager : public AutoCleanupSingleton<AutoPlayerManager> {
    DECLARE_TYPE(AutoPlayerManager, AutoCleanupSingleton<AutoPlayerManager>);

public:
    /// The campaign is being played automatically.
    bool isAutoPlayer = false;
    /// Seen in this battle: the trigger pulled, the primary magazine empty, an enemy killed by the player's fire.
    bool isShooting = false;
    bool isReloading = false;
    bool isEnemyDead = false;

private:
    void OnCreate() override;
};
