#pragma once

#include "game/battle/units/damage_kinds.h"
#include "game/core/singleton.h"

class EnemyHpController;

namespace Enemy {

/// The airship of the last battle.
class ZeppelinBossController : public Singleton<ZeppelinBossController> {
    DECLARE_TYPE(ZeppelinBossController, Singleton<ZeppelinBossController>);

public:
    /// Does nothing once the combat has ended.
    void TakeDamage(int32_t damage, DamageSource source);

    Ref<EnemyHpController> hpController;
};

}  // namespace Enemy
