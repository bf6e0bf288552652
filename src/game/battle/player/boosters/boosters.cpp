/*
 * Supplies the three traps and what sets each one off: any touch, a touch by a collider on one
 * layer, or the loss of hit points. Each reads its charge from the scene's tuning at the moment it
 * goes off, and all end in the shared DealDamage, which works only once. The barrel gets there
 * through an event raised by the hit-point component beside it.
 */
#include "engine/physics/collider.h"
#include "game/battle/player/boosters/booster.h"
#include "game/battle/units/damageable.h"
#include "game/core/settings/scene_settings.h"

namespace Player::BoosterSystem {

/// The hit points of a booster that goes off when it is shot.
class DamageableBooster : public Damageable {
    DECLARE_TYPE(DamageableBooster, Damageable);

public:
    Event<> DamageableDied;

private:
    void CheckDeath(DamageSource, DamageType) override {
        // TryDie decides whether this hit counts as the death, and only then are the listeners
        // told.
        if (TryDie()) DamageableDied.Raise();
    }
    // Nothing is done here, since a listener such as Barrel destroys the node itself.
    void Death(DamageSource, DamageType) override {}
};

DEFINE_TYPE(DamageableBooster) {}

namespace Boosters {

/// Goes off at the first touch.
class Mine : public AoeDamageBooster, public ContactListener {
    DECLARE_TYPE(Mine, AoeDamageBooster);

    BoosterType Kind() const override { return BoosterType::Mine; }
    Charge ChargeIn(const SceneTuning& settings) const override {
        // The order must follow the fields of Charge, damage before radius; both are floats, so a
        // swap would compile unnoticed.
        return {settings.Boost_MineDamage, settings.Boost_MineDamageRadius};
    }
    void OnTriggerEnter(Ref<Collider>) override { DealDamage(); }
};

DEFINE_TYPE(Mine) {}

/// Goes off when a unit comes near, and throws its blast forward.
class Claymore : public AoeDamageBooster, public ContactListener {
    DECLARE_TYPE(Claymore, AoeDamageBooster);

    static constexpr float Throw = 1.2f;

    BoosterType Kind() const override { return BoosterType::Claymore; }
    Charge ChargeIn(const SceneTuning& settings) const override {
        return {settings.Boost_ClaymoreDamage, settings.Boost_ClaymoreDamageRadius};
    }
    // The offset is fixed at creation: facing (0, 0, 1) it is (0, 0, 1.2), and a later turn of the
    // node does not change it.
    void OnCreate() override { explosionMargin = Node()->Forward() * Throw; }
    void OnTriggerEnter(Ref<Collider> other) override {
        if (other->Node()->layer.Name() == "Damageables") DealDamage();
    }
};

DEFINE_TYPE(Claymore) {}

/// Goes off when it is shot.
class Barrel : public AoeDamageBooster {
    DECLARE_TYPE(Barrel, AoeDamageBooster);

    BoosterType Kind() const override { return BoosterType::Barrel; }
    Charge ChargeIn(const SceneTuning& settings) const override {
        return {settings.Boost_BarrellDamage, settings.Boost_BarrellDamageRadius};
    }
    // The component can be relied on here because the type declares below that it needs one.
    void OnCreate() override { Get<DamageableBooster>()->DamageableDied.Subscribe(this, &Barrel::DealDamage); }
};

DEFINE_TYPE(Barrel) { type.Needs<DamageableBooster>(); }

}  // namespace Boosters
}  // namespace Player::BoosterSystem
