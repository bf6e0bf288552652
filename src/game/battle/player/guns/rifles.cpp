#include "engine/animation/animator.h"
#include "game/battle/player/guns/gun_model.h"
#include "game/battle/player/weapons/sniper_rifle.h"

namespace Player::WeaponSystem::Weapons {

/// A rifle that is seen to kick when it is fired from outside the scope.
class RifleModel : public SniperRifle {
    DECLARE_TYPE(RifleModel, SniperRifle);

protected:
    RifleModel() = default;

private:
    void PlayRecoilAnimation() override {
        if (!*IsZoomedIn) recoilAnimator->SetTrigger("shoot");
    }

    Ref<Animator> recoilAnimator;
};

DEFINE_TYPE(RifleModel) { FIELD(recoilAnimator).Required(); }

GUN_MODEL(LeeEnfieldSniper, RifleModel) {}
GUN_MODEL(MosinNagantSniper, RifleModel) {}
GUN_MODEL(ArisakaSniper, RifleModel) {}
GUN_MODEL(Kar98kSniper, RifleModel) {}

}  // namespace Player::WeaponSystem::Weapons
