/*
 * Declares a damageable gun that exposes its current enemy and handles its own death.
 */
#pragma once

#include "game/battle/units/damageable.h"

/// An allied anti-aircraft gun.
class AllyAntiAirController : public Damageable {
    DECLARE_TYPE(AllyAntiAirController, Damageable);

public:
    Ref<SceneNode> curEnemy;

protected:
    void CheckDeath(DamageSource source, DamageType type) override;
    void Death(DamageSource source, DamageType type) override;
};
