#pragma once

#include "game/battle/player/weapons/rapid_fire_weapon.h"

namespace Player::WeaponSystem {

/// An anti-aircraft cannon: it smokes but never locks, and reloads as soon as it is empty.
class AutomaticCannon : public RapidFireWeapon {
    DECLARE_TYPE(AutomaticCannon, RapidFireWeapon);

public:
    void PullTrigger() override;
    void ReleaseTrigger() override;

protected:
    void OnCreate() override;
    bool ShootBullet() override;

private:
    void FireNextRound() override;
    void OverHeat() override;

    int32_t amountOfBulletsToOverheat = 30;
    Template overheatTemplate;
    Ref<ParticleSystem> OverheatFx;
};

}  // namespace Player::WeaponSystem
