#pragma once

#include "engine/base/color.h"
#include "game/battle/units/damageable.h"

class Outline;
class SoundClip;

/// What the health of every enemy shares, bosses included: hit zones, the outline's flash and the death events.
class EnemyDamageable : public Damageable {
    DECLARE_TYPE(EnemyDamageable, Damageable);

public:
    /// Raises each of these statistics by one.
    static void CountOne(std::initializer_list<std::string_view> keys);

    bool HasZones() const { return DamageAreaColliders.size() == 3; }
    /// None for a unit without hit zones.
    DamageType ZoneOf(Ref<Collider> collider) const;
    void CheckOutlineFlash(Color color);
    void InvokeEvents(DamageSource source);

    /// Head, body and legs; any other count means no zones.
    std::vector<Ref<Collider>> DamageAreaColliders;
    Binding<> OnDeath;
    Event<DamageSource> EnemyDiedWithSource;
    Event<> EnemyDied;

protected:
    void CheckDeath(DamageSource source, DamageType type) override;
    /// Flinches, flashes, and takes the damage as the zone weighs it.
    void TakeHitIn(DamageType zone, float damage, DamageSource source);
    void PlayHitReaction(DamageType zone);
    /// The XP text of a kill, by where the last aimed round struck.
    void ShowPlayerKill();

    bool showHeadshotNotification = true;
    std::shared_ptr<SoundClip> headShot;
    std::shared_ptr<SoundClip> bodyShot;
    std::shared_ptr<SoundClip> legShot;
    /// Where the last round that named its collider struck; a blast names none.
    Ref<Collider> lastColliderHit;

private:
    Routine FlashOutline(Ref<Outline> outline);

    Color onHitColor = Color::White;
    Color onDeathColor = Color::Red;
    RoutineHandle _outlineFlashRoutine;
};
