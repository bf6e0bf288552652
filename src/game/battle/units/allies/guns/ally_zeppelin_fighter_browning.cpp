/*
 * Ties the machine gun to the zeppelin: finding the target, reading its health and dealing damage
 * all go through ZeppelinBossController, and the gun's frame work is skipped once the level's
 * combat has ended.
 */
#include "game/battle/units/allies/guns/ally_zeppelin_fighter_browning.h"

#include "game/battle/flow/level_manager.h"
#include "game/battle/units/bosses/zeppelin_boss_controller.h"
#include "game/battle/units/enemy_hp_controller.h"

using Enemy::ZeppelinBossController;

DEFINE_TYPE(AllyZeppelinFighterBrowning) {
    FIELD(damage);
    FIELD(maxRange);
}

void AllyZeppelinFighterBrowning::OnFrame() {
    if (!Managers::LevelManager::Instance()->IsCombatEnded()) AlliedMachineGun::OnFrame();
}

// The search point plays no part, and without a zeppelin in the scene the result is null.
Ref<SceneNode> AllyZeppelinFighterBrowning::FindTarget(Vec3) const {
    const auto zeppelin = Scenes::Find<ZeppelinBossController>();
    return zeppelin ? zeppelin->Node() : nullptr;
}

Ref<EnemyHpController> AllyZeppelinFighterBrowning::HealthOfTarget() const {
    return _curEnemy->Get<ZeppelinBossController>()->hpController;
}

void AllyZeppelinFighterBrowning::OnAimedShot() {
    _curEnemy->Get<ZeppelinBossController>()->TakeDamage(damage, DamageSource::AllyBrowning);
}
