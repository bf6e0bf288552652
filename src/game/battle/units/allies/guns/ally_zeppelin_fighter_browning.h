/*
 * Narrows AlliedMachineGun by overriding its target, range, rhythm and shots per kill, so that the
 * base class can keep running the firing itself.
 */
#pragma once

#include "game/battle/flow/ally_gun.h"
#include "game/battle/units/allies/guns/allied_machine_gun.h"

/// An allied machine gun that fires only at the zeppelin.
class AllyZeppelinFighterBrowning : public AlliedMachineGun, public IAllyGun {
    DECLARE_TYPE(AllyZeppelinFighterBrowning, AlliedMachineGun);

    void OnCombatEnded() override { StopBrowning(); }
    void OnFrame() override;
    Ref<SceneNode> FindTarget(Vec3 point) const override;
    Ref<EnemyHpController> HealthOfTarget() const override;
    bool IsInRange() const override { return DistanceToTarget() <= maxRange; }
    void OnAimedShot() override;
    // One draw fills both components, so the rhythm is either (2, 2) or (3, 3), never a mix.
    Vec2 NextRhythm() const override { return Vec2::One * Gunnery::WholeSeconds(2, 3); }
    int32_t ShotsForEnemyDeath() const override { return ShotsPerHit; }

    static constexpr int32_t ShotsPerHit = 5;

    int32_t damage = 0;
    float maxRange = 50;
};
