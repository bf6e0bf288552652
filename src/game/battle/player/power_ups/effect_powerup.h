#pragma once

#include "engine/data/type.h"
#include "game/battle/player/power_ups/power_up.h"

namespace Player::PowerUpSystem {

/// One use of a power-up that acts at once.
class EffectPowerup : public Record, public IPowerUp {
    DECLARE_TYPE(EffectPowerup, Record);

public:
    static constexpr PowerupUsageType UsageType = PowerupUsageType::EffectOnly;

    /// Finds the class by the type's name; null for a designated power-up.
    static std::shared_ptr<EffectPowerup> Create(PowerupType type);

    /// Subclasses take effect first, then call this for the bookkeeping.
    virtual void UsePowerup();

protected:
    void PlaySound() const;
    void ShowCountdown(int32_t seconds) const;

private:
    void SetCooldownTime();

    int32_t cooldownTime = 0;
};

}  // namespace Player::PowerUpSystem
