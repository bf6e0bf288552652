/*
 * Looses one arrow from each nocked slot of a bow. The nocked models are shown at the start; a
 * shot hides each in turn and spawns a live arrow at its node, and the slot's index becomes the
 * direction that ActivateAmmoWithDirection turns into a sideways angle for Launch.
 */
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/battle/player/ammunition/ammunition.h"
#include "game/battle/player/weapons/single_shot_weapon.h"

namespace Player::WeaponSystem::Weapons {

/// A bow that looses a fan of up to three explosive arrows.
class HunterBow : public SingleShotWeapon {
    DECLARE_TYPE(HunterBow, SingleShotWeapon);

    enum class MultipleArrowDirection { Center, Left, Right };

    void OnStart() override;
    void PlayFireAnimation() override { animator->SetTrigger("shoot"); }
    void SpawnBullet() override;
    void ActivateAmmoWithDirection(Ref<SceneNode> ammo, MultipleArrowDirection direction);

    std::vector<Ref<SceneNode>> ammoSpawns;
    float horizontalSpreadAngle = 5;
};

DEFINE_TYPE(HunterBow) {
    FIELD(ammoSpawns).Required();
    FIELD(horizontalSpreadAngle);
}

void HunterBow::OnStart() {
    SingleShotWeapon::OnStart();
    for (const auto& nocked : ammoSpawns) nocked->Get<Renderer>()->SetEnabled(true);
}

void HunterBow::SpawnBullet() {
    for (int32_t index = 0; index < Count(ammoSpawns); ++index) {
        const auto nocked = ammoSpawns.at(index);
        nocked->Get<Renderer>()->SetEnabled(false);
        // The order of ammoSpawns sets the fan: slot 0 flies to the center, 1 to the left and 2 to
        // the right. A further slot would match neither side and fly straight.
        if (SpawnAmmoAt(nocked)) ActivateAmmoWithDirection(CurrentBullet, static_cast<MultipleArrowDirection>(index));
    }
}

void HunterBow::ActivateAmmoWithDirection(Ref<SceneNode> ammo, MultipleArrowDirection direction) {
    const auto arrow = ammo->Get<AmmunitionSystem::Ammunition>();
    // A spawned node without an Ammunition component is left where it is, unlaunched.
    if (!arrow) return;
    const float side = direction == MultipleArrowDirection::Left    ? -1
                       : direction == MultipleArrowDirection::Right ? 1
                                                                    : 0;
    // With a spread of 5, the left arrow is turned by -5, the right one by 5 and the center one by
    // 0.
    Launch(arrow, Damage(), {0, side * horizontalSpreadAngle, 0});
}

}  // namespace Player::WeaponSystem::Weapons
