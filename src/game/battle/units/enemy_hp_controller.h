/*
 * Extends the shared enemy health with sounds for each zone, kill statistics and goal progress.
 */
#pragma once

#include "game/battle/units/enemy_damageable.h"

namespace Enemy::Nav_AI {
class NavTroopController;
}

/// The health of an enemy unit, with the bookkeeping of each kill.
class EnemyHpController : public EnemyDamageable {
    DECLARE_TYPE(EnemyHpController, EnemyDamageable);

public:
    using Damageable::TakeDamage;
    void TakeDamage(float damage, Ref<Collider> damagedCollider, DamageSource source, DamageType type) override;
    void TakeDamageWithAnimation(float damage, DamageType damageType, DamageSource source);
    void OnPoolSpawn() override;
    void UpdateStatistics(DamageSource source);

    // While false, a death leaves the soldier and tank goals unchanged; OnPoolSpawn sets it back
    // to true.
    bool countTowardsGoal = true;

protected:
    void Death(DamageSource source, DamageType type) override;

private:
    void AnnounceZone(DamageType zone);
    void SoldierDied(Ref<Enemy::Nav_AI::NavTroopController> soldier, bool byPlayer, DamageType type);
    // Returns whether the unit was a vehicle, which keeps Death from counting it as a boss.
    bool HandleVehicleDeath(bool byPlayer);
};
