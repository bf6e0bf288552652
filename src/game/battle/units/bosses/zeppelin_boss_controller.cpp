#include "game/battle/units/bosses/zeppelin_boss_controller.h"

#include "game/battle/flow/level_manager.h"
#include "game/battle/units/enemy_hp_controller.h"

namespace Enemy {

DEFINE_TYPE(ZeppelinBossController) { FIELD(hpController).Required(); }

void ZeppelinBossController::TakeDamage(int32_t damage, DamageSource source) {
    if (Managers::LevelManager::Instance()->IsCombatEnded()) return;
    hpController->TakeDamage(static_cast<float>(damage), source, DamageType::None);
}

}  // namespace Enemy
