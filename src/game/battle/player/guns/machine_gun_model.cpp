/*
 * Passes a machine gun's trigger, shots, reloads and zoom on to the animators that the model has.
 * Pulls and releases meet in SetTriggered, which sets one flag on all the moving parts. The action
 * chosen at construction decides whether the main animator follows that flag or is triggered anew
 * for each round.
 */
#include "game/battle/player/guns/machine_gun_model.h"

#include "engine/animation/animator.h"

namespace Player::WeaponSystem::Weapons {

DEFINE_TYPE(MachineGunModel) { FIELD(reticleAnimator).Required(); }

void MachineGunModel::PullTrigger() {
    AutomaticWeapon::PullTrigger();
    // TriggerPulled is read after the base class has handled the pull, so a pull that leaves it
    // false moves nothing.
    if (IsFiringFreely() && TriggerPulled) SetTriggered(true);
}

void MachineGunModel::ReleaseTrigger() {
    AutomaticWeapon::ReleaseTrigger();
    SetTriggered(false);
}

void MachineGunModel::SetTriggered(bool triggered) {
    for (const auto& animator : {triggerAnimator, handsAnimator, beltAnimator}) {
        if (animator) animator->SetBool("isTriggered", triggered);
    }
    if (mainAnimator && action == Action::WhileHeld) mainAnimator->SetBool("isTriggered", triggered);
    // In the sights the recoil stays still, unless the model overrides RecoilsWhileZoomed.
    if (recoilAnimator) recoilAnimator->SetBool("isTriggered", triggered && (!*IsZoomedIn || RecoilsWhileZoomed()));
}

void MachineGunModel::PlayFireAnimation() {
    // A gun that runs while held needs nothing here, as SetTriggered already keeps its main
    // animator going.
    if (action == Action::EachShot) mainAnimator->SetTrigger("fire");
}

void MachineGunModel::PlayReloadAnimation(ReloadType type) {
    AnimateReload(mainAnimator, type);
    TriggerReloadClip(handsAnimator, ReloadAnimationSpeedMultiplier);
    // The belt has a speed of its own, its clip's length over the reload time: a clip of 3 seconds
    // in a reload of 1.5 runs at 2, and so ends with the reload.
    TriggerReloadClip(beltAnimator, GetBeltAnimationMultiplier());
}

void MachineGunModel::ZoomIn() {
    AutomaticWeapon::ZoomIn();
    reticleAnimator->SetBool("isZoomed", *IsZoomedIn);
}

void MachineGunModel::ZoomOut() {
    AutomaticWeapon::ZoomOut();
    reticleAnimator->SetBool("isZoomed", false);
}

}  // namespace Player::WeaponSystem::Weapons
