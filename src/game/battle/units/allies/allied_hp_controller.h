/*
 * Declares the allied soldier's health, which adds its own steps to damage and death.
 */
#pragma once

#include "game/battle/units/damageable.h"

class TroopAnimationModule;

/// The health of an allied soldier.
class AlliedHpController : public Damageable {
    DECLARE_TYPE(AlliedHpController, Damageable);

public:
    using Damageable::TakeDamage;
    // This override alone would hide the base's other overloads, hence the using declaration.
    void TakeDamage(float damage, DamageSource source, DamageType type) override;

protected:
    void OnCreate() override;
    void CheckDeath(DamageSource source, DamageType type) override;
    void Death(DamageSource source, DamageType type) override;

private:
    Ref<TroopAnimationModule> _tam;
};
