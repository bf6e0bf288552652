#pragma once

#include "game/battle/units/aircraft/strafing_plane.h"

namespace Allies {

/// An allied fighter that strafes the zeppelin; it spares the allied guns, and its loss counts as nobody's kill.
class AllyBossFighterPlane : public Enemy::Aircraft::StrafingPlane {
    DECLARE_TYPE(AllyBossFighterPlane, Enemy::Aircraft::StrafingPlane);

public:
    /// Of each hit by any of them; 0 leaves each its `defaultDamage`.
    static inline PerRun<int32_t> Damage;

private:
    void OnStart() override;
    bool IsTargetInReach() const override;
    void Attack() override { FireSalvo(); }
    Ref<SceneNode> SalvoTarget() const override;
    void HitTarget() override;
    void RegisterDeath(DamageSource source) override;

    int32_t defaultDamage = 50;
};

}  // namespace Allies
