#pragma once

#include "game/battle/player/ammunition/area_of_effect.h"

namespace Player::AmmunitionSystem::Ammunitions {

/// A bomb that no gun launches: it falls from wherever its pool puts it.
class FreeFallBomb : public AreaOfEffect {
    DECLARE_TYPE(FreeFallBomb, AreaOfEffect);

public:
    void OnPoolSpawn() override;

private:
    void OnFrame() override {}

    std::shared_ptr<SoundClip> fallingSound;
    float damage = 0;
};

/// A shell that comes straight down, and bursts at a given height on the few nearest targets.
class MortarShell : public FreeFallBomb {
    DECLARE_TYPE(MortarShell, FreeFallBomb);

public:
    void OnPoolSpawn() override;

    /// Whoever drops it sets these two.
    bool DealsDamage = true;
    float ExplodeAtYPosition = 0;

private:
    void OnPhysicsStep() override;
    void CheckDamageableTarget(Ref<Collider> other) override;
    void DoExplosiveDamage() override;
    std::vector<Ref<Damageable>> NearestTargets() const;

    bool areGroupKillsCounted = false;
    int32_t aoeMaximumKillCount = 3;
};

}  // namespace Player::AmmunitionSystem::Ammunitions
