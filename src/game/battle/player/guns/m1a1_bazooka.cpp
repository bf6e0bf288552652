/*
 * Launches each rocket itself, with the weapon's damage and a fresh random spread, instead of
 * leaving it to the base class's ActivateAmmo. A spawned node that carries no Ammunition component
 * is not launched.
 */
#include "engine/animation/animator.h"
#include "game/battle/player/ammunition/ammunition.h"
#include "game/battle/player/weapons/single_shot_weapon.h"

namespace Player::WeaponSystem::Weapons {

/// A rocket launcher; its rockets know no boss factor.
class M1A1Bazooka : public SingleShotWeapon {
    DECLARE_TYPE(M1A1Bazooka, SingleShotWeapon);

    void ActivateAmmo(Ref<SceneNode> ammo) override {
        if (const auto rocket = ammo->Get<AmmunitionSystem::Ammunition>())
            Launch(rocket, Damage(), CreateRandomSpread());
    }
    void PlayFireAnimation() override { animator->SetTrigger("shoot"); }
};

DEFINE_TYPE(M1A1Bazooka) {}

}  // namespace Player::WeaponSystem::Weapons
