#pragma once

#include "game/battle/player/ammunition/ammunition.h"

namespace Player::AmmunitionSystem {

/// A projectile that hurts everything around the point that it strikes.
class AreaOfEffect : public Ammunition {
    DECLARE_TYPE(AreaOfEffect, Ammunition);

protected:
    void CheckDamageableTarget(Ref<Collider> other) override;
    void ShowEffect(Ref<Collider> other) override;

    float aoeRadius = 0;

private:
    std::shared_ptr<SoundClip> explosionSound;
};

}  // namespace Player::AmmunitionSystem
