/*
 * Drops mortar shells from high above in two separate loops. The missing loop starts with the
 * component and looks for a clear spot around a random enemy for a harmless shell; the killer loop
 * runs on request and aims at enemies themselves. Both wait until UpdateSettings has delivered the
 * scene's values, and both end when combat is no longer the current state. Either way the shell
 * comes from the object pool through DropShell.
 */
#include "game/battle/units/spawning/area_spawner.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/player/ammunition/bombs.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/settings/common_settings.h"
#include "game/core/settings/scene_settings.h"

using States::CombatState;

namespace {
// Casts start 80 above the point, so they reach 120 below it.
constexpr float SearchDepth = 200;
}

DEFINE_TYPE(AreaSpawner) {
    FIELD(shellTemplate).Required();
    FIELD(missingMortarCooldown);
    FIELD(missingMortarCooldownRandomnessRange);
    FIELD(KillCount).RunTime();
    FIELD(_lastTimeMortarFired).RunTime();
    OPERATION(CallKillerMortar);
    OPERATION(StartKillerLoop);
}

void AreaSpawner::OnCreate() { SceneSettings::DataChanged->Subscribe(this, &AreaSpawner::UpdateSettings); }

void AreaSpawner::OnStart() {
    // The count is static, so kills from before would otherwise shorten the killer loop.
    MortarKillCount = 0;
    StartRoutine(MissingLoop());
}

void AreaSpawner::UpdateSettings() {
    const Ref<SceneSettings> scene = SceneSettings::Instance();
    initialCooldown = scene->initialCooldown;
    areaRadius = scene->areaRadius;
    enemiesToKill = scene->enemiesToKill;
    const CommonSettings& common = CommonSettingsManager::CommonSettingsInstance();
    killerMortarCooldown = common.killerMortarCooldown;
    raycastCooldown = common.raycastCooldown;
    // Lets the loops begin, now that real values have replaced the defaults.
    _waitingForData = false;
}

Routine AreaSpawner::MissingLoop() {
    co_await Until([this] { return !_waitingForData; });
    while (CombatState::IsCurrent()) {
        // This loop keeps real time and the search game time, so searches begun in a pause would all end at once.
        if (Time::Scale() > 0) FindSuitableEmptySpot();
        co_await RealSeconds(GenerateNewRandomDelay());
    }
}

Routine AreaSpawner::KillerLoop() {
    co_await Until([this] { return !_waitingForData; });
    co_await Seconds(initialCooldown);
    // Checked only between shells, so one still falling can take the count past enemiesToKill.
    while (CombatState::IsCurrent() && *MortarKillCount < enemiesToKill) {
        DropMortarOnRandomEnemy();
        co_await Seconds(killerMortarCooldown);
    }
}

// With the defaults of 1.7 and 0.5 the delay lies between 1.2 and 2.2 seconds.
float AreaSpawner::GenerateNewRandomDelay() const {
    return missingMortarCooldown +
           Random::Range(-missingMortarCooldownRandomnessRange, missingMortarCooldownRandomnessRange);
}

void AreaSpawner::FindSuitableEmptySpot() {
    if (const Ref<SceneNode> enemy = ShootingTrackerSingleton::Instance()->RandomEnemy()) {
        StartRoutine(SearchEmptySpot(enemy->Position()));
    }
}

// Wanders from the enemy's position until a sphere falls without meeting a damageable. The steps
// add up, so a crowd pushes the search further out, and the wait before each cast spreads the
// cost.
Routine AreaSpawner::SearchEmptySpot(Vec3 from) {
    do {
        co_await Seconds(raycastCooldown);
        from += RandomHorizontalDirection() * areaRadius;
        if (!Physics::SphereCast(from + _dropHeight, areaRadius, Vec3::Down, SearchDepth,
                                 LayerMask::Of({"Damageables"}))) {
            co_return DropShell(from, false);
        }
    } while (CombatState::IsCurrent());
}

// Not a unit vector: with an areaRadius of 6 a step goes from -3 to 6 along x and z.
Vec3 AreaSpawner::RandomHorizontalDirection() { return {Random::Range(-0.5f, 1.0f), 0, Random::Range(-0.5f, 1.0f)}; }

void AreaSpawner::DropMortarOnRandomEnemy() {
    if (const Ref<SceneNode> enemy = ShootingTrackerSingleton::Instance()->RandomEnemy()) {
        DropShell(enemy->Position(), true);
    }
}

// The point is where the shell should burst; it appears _dropHeight above that.
void AreaSpawner::DropShell(Vec3 point, bool dealsDamage) {
    _lastTimeMortarFired = Time::Now();
    const Ref<SceneNode> copy = Utilities::ObjectPooler::Instance()->Spawn(shellTemplate, point + _dropHeight);
    if (!copy) return;
    const auto shell = copy->Get<Player::AmmunitionSystem::Ammunitions::MortarShell>();
    // Both are set on each spawn, as a pooled shell may still hold the values of its last use.
    shell->ExplodeAtYPosition = point.y;
    shell->DealsDamage = dealsDamage;
}
