/*
 * Declares the hit points of a range dummy, which add outline flashes and reports to the dummy's
 * controller on top of Damageable.
 */
#pragma once

#include "game/battle/units/damageable.h"

class Outline;
class TargetDummyController;

/// A dummy's hit points; its outline flashes at every hit.
class TargetDummyDamageable : public Damageable {
    DECLARE_TYPE(TargetDummyDamageable, Damageable);

public:
    using Damageable::TakeDamage;
    void TakeDamage(float damage, DamageSource source, DamageType type) override;
    // Sets the flag alone, with no flash and no call to Died, so the controller can use it while
    // lowering a dummy.
    void SetDead() { _isDead = true; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void CheckDeath(DamageSource source, DamageType type) override;
    void Death(DamageSource source, DamageType type) override;
    void Flash(Color color);
    Routine OutlineFlash(Color color);

    Color onHitColor, onDeathColor;
    Ref<Outline> outline;
    Ref<TargetDummyController> _tdc;
    // Kept so that a new flash can stop the one still running.
    RoutineHandle _outlineFlashRoutine;
};
