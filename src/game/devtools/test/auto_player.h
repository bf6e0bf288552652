#pragma once

#include "game/devtools/test/auto_player_engagement.h"

namespace Player {

/// Plays the running battle by itself, for the developers: it sits on the player's firing position.
class AutoPlayer : public AutoPlayerEngagement {
    DECLARE_TYPE(AutoPlayer, AutoPlayerEngagement);

public:
    /// Puts one on the battle's firing position; nothing without a battle.
    static void PlayThisBattle();

    void GetCurrentWeapon();
    void CheckUsePowerup();

private:
    void OnStart() override;
    void OnFrame() override;
    Vec3 Origin() const override;
    Vec3 AimOffset() const override { return {0, 1, 0}; }
    float OnTargetThreshold() const override { return 5; }

    int32_t bombshowerThreshold = 12;
    bool usedBombshower = false;
};

}  // namespace Player
