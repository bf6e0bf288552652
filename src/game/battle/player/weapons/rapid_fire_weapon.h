#pragma once

#include "game/battle/player/weapons/weapon.h"

namespace Player::WeaponSystem {

/// What machine guns and cannons share: they fire for as long as the trigger is held, then rest for a moment.
class RapidFireWeapon : public Weapon {
    DECLARE_TYPE(RapidFireWeapon, Weapon);

protected:
    void OnDisable() override;
    void PlayVisualFx() override;

    /// Fires the first round inside this call, and then counts the fire as under way.
    void StartAutomaticFire();
    void StopAutomaticFire();
    virtual void FireNextRound() = 0;
    virtual void OverHeat() = 0;
    virtual void AddCoolDown(float time);
    virtual void EndCooldown();

    bool OnCooldown = false;
    bool FullAutoShooting = false;
    /// A pull came while the gun was busy, and is made good if the button is still held when it is ready.
    bool _pullPostponed = false;

private:
    Routine AutomaticFire();

    Ref<ParticleSystem> bulletCapsuleFx;
    RoutineHandle _automaticFireRoutine;
};

}  // namespace Player::WeaponSystem
