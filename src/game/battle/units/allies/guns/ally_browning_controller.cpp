/*
 * A target without a health controller takes one flat `damageToBoss` hit and the gun moves on;
 * every other case, no target included, goes to AlliedMachineGun.
 */
#include "game/battle/units/allies/guns/ally_browning_controller.h"

#include "game/battle/units/enemy_hp_controller.h"

DEFINE_TYPE(AllyBrowningController) { FIELD(damageToBoss); }

void AllyBrowningController::KillTarget() {
    if (!_curEnemy || HealthOfTarget()) return AlliedMachineGun::KillTarget();
    _curEnemy->Get<Damageable>()->TakeDamage(static_cast<float>(damageToBoss), DamageSource::None, DamageType::None);
    MoveOn();
}
