#pragma once

#include "game/battle/player/weapons/weapon.h"

namespace Player::WeaponSystem {

/// A secondary weapon: it fires its one round, and the primary gun comes back.
class SingleShotWeapon : public Weapon {
    DECLARE_TYPE(SingleShotWeapon, Weapon);

public:
    void PullTrigger() override;
    void Reload(ReloadType) override {}

protected:
    void OnStart() override;
    void PlayHaptic() override;
    virtual void SwitchToMainWeapon();

    Ref<Animator> animator;
};

}  // namespace Player::WeaponSystem
