#pragma once

#include "engine/base/color.h"
#include "game/battle/units/damageable.h"

class Outline;
class SoundClip;
namespace Enemy::Nav_AI {
class NavTroopController;
}

/// The health of an enemy unit: hit zones for soldiers, and the bookkeeping of each kill.
class EnemyHpController : public Damageable {
    DECLARE_TYPE(EnemyHpController, Damageable);

public:
    using Damageable::TakeDamage;
    void TakeDamage(float damage, Ref<Collider> damagedCollider, DamageSource source, DamageType type) override;
    void TakeDamageWithAnimation(float damage, DamageType damageType, DamageSource source);
    void OnPoolSpawn() override;

    /// None for a unit without hit zones.
    DamageType ZoneOf(Ref<Collider> collider) const;
    void CheckOutlineFlash(Color color);
    void InvokeEvents(DamageSource source);
    void UpdateStatistics(DamageSource source);

    /// Head, body and legs; any other count means no zones.
    std::vector<Ref<Collider>> DamageAreaColliders;
    bool countTowardsGoal = true;
    Binding<> OnDeath;
    Event<DamageSource> EnemyDiedWithSource;
    Event<> EnemyDied;

protected:
    void CheckDeath(DamageSource source, DamageType type) override;
    void Death(DamageSource source, DamageType type) override;

private:
    bool HasZones() const { return DamageAreaColliders.size() == 3; }
    void AnnounceZone(DamageType zone);
    void PlayHitReaction(DamageType zone);
    Routine FlashOutline(Ref<Outline> outline);
    void ShowKillXp(DamageType type);
    void SoldierDied(Ref<Enemy::Nav_AI::NavTroopController> soldier, bool byPlayer, DamageType type);
    bool HandleVehicleDeath(bool byPlayer);

    bool showHeadshotNotification = true;
    std::shared_ptr<SoundClip> headShot;
    std::shared_ptr<SoundClip> bodyShot;
    std::shared_ptr<SoundClip> legShot;
    Color onHitColor = Color::White;
    Color onDeathColor = Color::Red;
    RoutineHandle _outlineFlashRoutine;
};
