/*
 * Fires cannons whose firing animation is their own, on top of what AutomaticCannon does. Bofors
 * and Flak88 add nothing to RecoilingCannon, which triggers one animator for the whole gun. Flak38
 * keeps a barrel index that both picks the muzzle for a shell and chooses the animator to trigger.
 */
#include "engine/animation/animator.h"
#include "game/battle/player/guns/gun_model.h"
#include "game/battle/player/weapons/automatic_cannon.h"

namespace Player::WeaponSystem::Weapons {

/// A cannon whose barrel runs back with each shell.
class RecoilingCannon : public AutomaticCannon {
    DECLARE_TYPE(RecoilingCannon, AutomaticCannon);

protected:
    RecoilingCannon() = default;

private:
    void PlayFireAnimation() override { animator->SetTrigger("fire"); }

    Ref<Animator> animator;
};

DEFINE_TYPE(RecoilingCannon) { FIELD(animator).Required(); }

GUN_MODEL(Bofors, RecoilingCannon) {}
GUN_MODEL(Flak88, RecoilingCannon) {}

/// A cannon whose four barrels fire in turn.
class Flak38 : public AutomaticCannon {
    DECLARE_TYPE(Flak38, AutomaticCannon);

    bool ShootBullet() override {
        // Set before the base call, so that the base class shoots with the current barrel's muzzle
        // in place.
        bulletSpawnPoint = shootingPositions.at(currentBarrelIndex);
        return AutomaticCannon::ShootBullet();
    }
    void PlayFireAnimation() override {
        // The remainder wraps the index: with four positions, barrel 3 is followed by (3 + 1) % 4
        // = 0. ShootBullet reads the same index, so this step also moves the next shell to another
        // muzzle. The list must not be empty, and barrelAnimators needs an entry for each
        // position.
        currentBarrelIndex = (currentBarrelIndex + 1) % Count(shootingPositions);
        barrelAnimators.at(currentBarrelIndex)->SetTrigger("fire");
    }
    // Each barrel's own animation shows its flash.
    void PlayVisualFx() override {}

    std::vector<Ref<Animator>> barrelAnimators;
    std::vector<Ref<SceneNode>> shootingPositions;
    int32_t currentBarrelIndex = 0;
};

DEFINE_TYPE(Flak38) {
    FIELD(barrelAnimators).Required();
    FIELD(shootingPositions).Required();
}

}  // namespace Player::WeaponSystem::Weapons
