/*
 * Points the strafing plane's salvos at the zeppelin and keeps the plane in the list of allies
 * from its start until its death is registered.
 */
#include "game/battle/units/bosses/ally_boss_fighter_plane.h"

#include "game/battle/units/bosses/zeppelin_boss_controller.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace Allies {

using Enemy::ZeppelinBossController;

namespace {
constexpr float StartSpeed = 30;
constexpr float AttackRange = 250;
constexpr float AttackConeDegrees = 45;
}  // namespace

DEFINE_TYPE(AllyBossFighterPlane) { FIELD(defaultDamage); }

void AllyBossFighterPlane::OnStart() {
    // The base class starts first, before the flight is begun and given its speed.
    StrafingPlane::OnStart();
    StartFlight();
    Launch(StartSpeed);
    ShootingTrackerSingleton::Instance()->AlliesTransforms().push_back(Node());
}

Ref<SceneNode> AllyBossFighterPlane::SalvoTarget() const { return ZeppelinBossController::Instance()->Node(); }

bool AllyBossFighterPlane::IsTargetInReach() const {
    // The zeppelin has to be within both the cone ahead and the range.
    return IsAhead(SalvoTarget()->Position(), AttackConeDegrees, AttackRange);
}

void AllyBossFighterPlane::HitTarget() {
    // A shared `Damage` other than 0 overrides the plane's own value: with 0 a hit deals
    // `defaultDamage`, with 80 it deals 80.
    ZeppelinBossController::Instance()->TakeDamage(*Damage != 0 ? *Damage : defaultDamage, DamageSource::AllyPlane);
}

void AllyBossFighterPlane::RegisterDeath(DamageSource) {
    // The exchange lets the first call through and turns away any later one, so the cleanup runs
    // once.
    if (std::exchange(DeathCounted, true)) return;
    HideMarks();
    std::erase(ShootingTrackerSingleton::Instance()->AlliesTransforms(), Node());
}

}  // namespace Allies
