#pragma once

#include "game/battle/player/weapons/automatic_weapon.h"

namespace Player::WeaponSystem::Weapons {

/// A machine gun with moving parts: it tells its animators of each pull, shot, zoom and reload.
class MachineGunModel : public AutomaticWeapon {
    DECLARE_TYPE(MachineGunModel, AutomaticWeapon);

public:
    void PullTrigger() override;
    void ReleaseTrigger() override;

protected:
    /// Whether the main animator runs while the trigger is held, or plays once for each round.
    enum class Action { WhileHeld, EachShot };

    explicit MachineGunModel(Action action = Action::WhileHeld) : action(action) {}

    void PlayFireAnimation() override;
    void PlayReloadAnimation(ReloadType type) override;
    void ZoomIn() override;
    void ZoomOut() override;
    virtual bool RecoilsWhileZoomed() const { return false; }

    // Each model lists those that it has.
    Ref<Animator> mainAnimator;
    Ref<Animator> triggerAnimator;
    Ref<Animator> handsAnimator;
    Ref<Animator> beltAnimator;
    Ref<Animator> recoilAnimator;

private:
    void SetTriggered(bool triggered);
    float GetBeltAnimationMultiplier() const { return ReloadClipLength(beltAnimator) / EffectiveReloadTime; }

    Action action;
    Ref<Animator> reticleAnimator;
};

}  // namespace Player::WeaponSystem::Weapons
