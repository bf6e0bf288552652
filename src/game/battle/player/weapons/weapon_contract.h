#pragma once

#include "engine/base/rotation.h"
#include "engine/scene/node_template.h"

namespace Player::WeaponSystem {

/// What a firing position can ask of the gun mounted on it.
class IWeapon {
public:
    enum class ReloadType { Self, Automatic };

    virtual void PullTrigger() = 0;
    virtual void ReleaseTrigger() = 0;
    virtual void Reload(ReloadType type) = 0;
    /// Says whether the gun is zoomed after the call.
    virtual bool ToggleZoom() = 0;
    virtual bool HasTripodRequirement() const = 0;
    virtual Template TripodTemplate() const = 0;
    virtual void SwitchShootMode() = 0;
    virtual Vec2 TurningAngleLimits() const = 0;
    virtual void WeaponTurned(Rotation rotation) = 0;

protected:
    ~IWeapon() = default;
};

}  // namespace Player::WeaponSystem
