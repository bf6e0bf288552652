#include "engine/animation/animator.h"
#include "game/battle/player/guns/gun_model.h"
#include "game/battle/player/guns/machine_gun_model.h"

namespace Player::WeaponSystem::Weapons {

/// A heavy gun fired with both hands on its grips.
class GripFiredGun : public MachineGunModel {
    DECLARE_TYPE(GripFiredGun, MachineGunModel);

protected:
    GripFiredGun() = default;
};

DEFINE_TYPE(GripFiredGun) {
    FIELD(mainAnimator).Named("browningAnimator").Required();
    FIELD(handsAnimator).Required();
    FIELD(recoilAnimator).Required();
}

/// A gun whose action is seen to cycle with every round.
class OpenActionGun : public MachineGunModel {
    DECLARE_TYPE(OpenActionGun, MachineGunModel);

protected:
    OpenActionGun() : MachineGunModel(Action::EachShot) {}
};

DEFINE_TYPE(OpenActionGun) {
    FIELD(mainAnimator).Named("animator").Required();
    FIELD(recoilAnimator).Required();
}

GUN_MODEL(Type92HMG, GripFiredGun) {}
GUN_MODEL(SG43, GripFiredGun) {}
GUN_MODEL(M2Browning, GripFiredGun) { FIELD(triggerAnimator).Required(); }
GUN_MODEL(DSHK, GripFiredGun) { FIELD(triggerAnimator).Required(); }
GUN_MODEL(Kord, OpenActionGun) {}
GUN_MODEL(MG42, OpenActionGun) {}

GUN_MODEL(VickersMG, MachineGunModel) {
    FIELD(mainAnimator).Named("vickersAnimator").Required();
    FIELD(beltAnimator).Required();
    FIELD(recoilAnimator).Required();
}

GUN_MODEL(MG34, MachineGunModel) {
    FIELD(mainAnimator).Named("weaponAnimator").Required();
    FIELD(beltAnimator).Required();
    FIELD(recoilAnimator).Required();
}

/// A water-cooled gun that shakes on its sledge even in the sights.
class MG08 : public MachineGunModel {
    DECLARE_TYPE(MG08, MachineGunModel);

    bool RecoilsWhileZoomed() const override { return true; }
};

DEFINE_TYPE(MG08) {
    FIELD(mainAnimator).Named("MGAnimator").Required();
    FIELD(recoilAnimator).Required();
}

/// A twin gun whose barrels fire in turn.
class Hotchkiss : public OpenActionGun {
    DECLARE_TYPE(Hotchkiss, OpenActionGun);

    void SpawnBullet() override {
        _lastBarrel = _lastBarrel == leftBarrel ? rightBarrel : leftBarrel;
        if (SpawnAmmoAt(_lastBarrel)) ActivateAmmo(CurrentBullet);
    }

    Ref<SceneNode> leftBarrel;
    Ref<SceneNode> rightBarrel;
    Ref<SceneNode> _lastBarrel;
};

DEFINE_TYPE(Hotchkiss) {
    FIELD(leftBarrel).Required();
    FIELD(rightBarrel).Required();
}

}  // namespace Player::WeaponSystem::Weapons
