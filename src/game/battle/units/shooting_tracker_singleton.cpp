/*
 * Keeps the lists of units on the field, answers who is near or picked at random, and resolves
 * shots. EnemyShot, EnemyPlaneShot and both AllyShot overloads find or take a target, scale the
 * damage and pass it to Hurt; what Hurt returns is added to that side's total. Listed units may be
 * gone, so the code that reads distance or health, or stops soldiers, checks each for null. The
 * public accessors of the three enemy lists also report combat, so the queries in here read the
 * fields directly.
 */
#include "game/battle/units/shooting_tracker_singleton.h"

#include "engine/base/random.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/allies/allied_hp_controller.h"
#include "game/battle/units/allies/guns/ally_anti_air_controller.h"
#include "game/battle/units/allies/nav_ally_controller.h"
#include "game/battle/units/difficulty/static_difficulty_manager.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/core/settings/scene_settings.h"

using Units = ShootingTrackerSingleton::Units;

namespace {

// Plane shots use this in place of EnemyDamageMultiplier, so the scene's default and the
// difficulty manager's factor do not touch them; the static difficulty still does.
constexpr float PlaneDamageFactor = 2;

// Gives null for an empty list, so callers have to check the result.
Ref<SceneNode> AnyOf(const Units& units) { return units.empty() ? nullptr : Random::Pick(units); }

// A missing unit is infinitely far away, so it sorts last and is not chosen as the closest.
// Squared distances rank units just as real ones do, without the square root.
float SquaredDistanceTo(Ref<SceneNode> unit, Vec3 point) {
    return unit ? SquaredDistance(unit->Position(), point) : INFINITY;
}

// The first list is taken by value, so the result is a copy and the units' own lists stay as they
// are.
Units Joined(Units first, const Units& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The notice goes out on each access, even one that only reads the list.
Units& StartingCombat(Units& enemies) {
    Managers::LevelManager::Instance()->NotifyCombatStarted();
    return enemies;
}

const StaticDifficultyProfile& StaticDifficulty() { return *StaticDifficultyManager::Instance()->CurrentDifficulty(); }

/// Gives the hit points that the unit really lost.
float Hurt(Ref<SceneNode> unit, float damage, DamageSource source, DamageType type) {
    const auto health = unit ? unit->Get<Damageable>() : nullptr;
    if (!health || health->IsDead()) return 0;
    // Worked out before the damage is applied, because the hit points drop afterwards: a hit of 30
    // on a unit with 12 left counts as 12.
    const float dealt = std::min(health->CurrentHP(), damage);
    health->TakeDamage(damage, source, type);
    return dealt;
}

// Skips missing units and those without this kind of controller, so a list may mix several kinds.
template <class Controller>
void StopEach(const Units& units) {
    for (const auto& unit : units) {
        if (const auto soldier = unit ? unit->Get<Controller>() : nullptr) soldier->StopSoldier();
    }
}

}  // namespace

DEFINE_TYPE(ShootingTrackerSingleton) {
    FIELD(EnemiesKilledByPlayer).RunTime();
    FIELD(EnemyDamageDone).RunTime();
    FIELD(AllyDamageDone).RunTime();
    FIELD(_alliesTransforms).RunTime();
    FIELD(_enemyVanillaTransforms).RunTime();
    FIELD(_enemySpecialTransforms).RunTime();
}

Units& ShootingTrackerSingleton::EnemySpecialTransforms() { return StartingCombat(_enemySpecialTransforms); }
Units& ShootingTrackerSingleton::EnemyVanillaTransforms() { return StartingCombat(_enemyVanillaTransforms); }
Units& ShootingTrackerSingleton::EnemyNotShootableByAllyTransforms() {
    return StartingCombat(_enemyNotShootableByAllyTransforms);
}

void ShootingTrackerSingleton::AddAllyAntiair(Ref<SceneNode> gun) {
    _allyAntiAirTransforms.push_back(gun);
    TotalAntiairCount = CurrentAntiairCount();
}

// Lowers the current count only; TotalAntiairCount keeps the figure from the last addition.
void ShootingTrackerSingleton::RemoveAllyAntiair(Ref<SceneNode> gun) { std::erase(_allyAntiAirTransforms, gun); }

// The static difficulty is not in here: EnemyShot multiplies it in separately.
float ShootingTrackerSingleton::EnemyDamageMultiplier() const {
    return SceneSettings::Instance()->defaultEnemyDamageMultiplier * DifficultyManagerEnemyDamageMultiplier;
}

float ShootingTrackerSingleton::AllyDamageMultiplier() const {
    return SceneSettings::Instance()->defaultAllyDamageMultiplier * DifficultyManagerAllyDamageMultiplier;
}

int32_t ShootingTrackerSingleton::AllyShootingStartDelay() const {
    return SceneSettings::Instance()->allyShootingStartDelay;
}

// Weighs allies and guns by hit points, not by heads: 50 of 100 and 300 of 300 give 350 / 400 =
// 0.875. With nobody to count it gives 1, which also avoids a division by zero.
float ShootingTrackerSingleton::AllyHpPercentage() const {
    float current = 0;
    float maximum = 0;
    for (const auto& ally : Joined(_alliesTransforms, _allyAntiAirTransforms)) {
        if (const auto health = ally ? ally->Get<Damageable>() : nullptr) {
            current += health->CurrentHP();
            maximum += health->MaxHP();
        }
    }
    return maximum == 0 ? 1 : current / maximum;
}

Ref<SceneNode> ShootingTrackerSingleton::RandomAlly() const { return AnyOf(_alliesTransforms); }
Ref<SceneNode> ShootingTrackerSingleton::RandomAntiairTransform() const { return AnyOf(_allyAntiAirTransforms); }
Ref<SceneNode> ShootingTrackerSingleton::RandomEnemyRiflemanPrioritized() const { return AnyOf(FirstEnemyListInUse()); }

// Draws from both lists as one, without the boss list or the list of enemies that allies cannot
// shoot.
Ref<SceneNode> ShootingTrackerSingleton::RandomEnemy() const {
    return AnyOf(Joined(_enemyVanillaTransforms, _enemySpecialTransforms));
}

// Vanilla enemies come first, then special ones, then bosses, whose list may be empty too. Only
// emptiness decides: a list whose units are dead but still entered is used.
const Units& ShootingTrackerSingleton::FirstEnemyListInUse() const {
    if (!_enemyVanillaTransforms.empty()) return _enemyVanillaTransforms;
    return _enemySpecialTransforms.empty() ? _bossTransforms : _enemySpecialTransforms;
}

Ref<SceneNode> ShootingTrackerSingleton::GetClosestTransform(const Units& transforms, Vec3 currentPoint) {
    Ref<SceneNode> closest;
    float least = INFINITY;
    for (const auto& unit : transforms) {
        const float distance = SquaredDistanceTo(unit, currentPoint);
        // Strictly less, so the first of several equally near units wins, and a list of missing
        // units gives null.
        if (distance < least) {
            closest = unit;
            least = distance;
        }
    }
    return closest;
}

// Sorts its own copy, so the caller's list keeps its order.
Units ShootingTrackerSingleton::SortTransformsByDistance(Units transforms, Vec3 currentPoint) {
    std::ranges::stable_sort(transforms, {},
                             [&](Ref<SceneNode> unit) { return SquaredDistanceTo(unit, currentPoint); });
    return transforms;
}

Ref<SceneNode> ShootingTrackerSingleton::ClosestAlly(Vec3 point) const {
    return GetClosestTransform(_alliesTransforms, point);
}

Ref<SceneNode> ShootingTrackerSingleton::ClosestEnemy(Vec3 point) const {
    Units alive = Joined(_enemySpecialTransforms, _enemyVanillaTransforms);
    // The dead are dropped from the joined copy, since a body may still be listed; units without
    // health go as well.
    std::erase_if(alive, [](Ref<SceneNode> unit) {
        const auto health = unit ? unit->Get<Damageable>() : nullptr;
        return !health || health->IsDead();
    });
    return GetClosestTransform(alive, point);
}

// Looks at one list only and does not filter out the dead: a distant vanilla enemy is preferred to
// a special one close by.
Ref<SceneNode> ShootingTrackerSingleton::ClosestEnemyRiflemanPrioritized(Vec3 point) const {
    return GetClosestTransform(FirstEnemyListInUse(), point);
}

// The plane must exist, as its position is read at once.
Ref<SceneNode> ShootingTrackerSingleton::GetClosestAllyAntiAir(Ref<SceneNode> planeTransform) const {
    return GetClosestTransform(_allyAntiAirTransforms, planeTransform->Position());
}

// The shooter is read only to find the nearest ally; with randomAlly it plays no part.
void ShootingTrackerSingleton::EnemyShot(Ref<SceneNode> soldierThatShoot, float dmg, bool randomAlly) {
    const auto ally = randomAlly ? RandomAlly() : ClosestAlly(soldierThatShoot->Position());
    // An allied fighter is listed among the allies, but rifles cannot reach it.
    if (!ally || !ally->Get<AlliedHpController>()) return;
    // A dmg of 10 with a scene default of 1.5, a manager factor of 0.8 and a static factor of 0.5
    // gives 6.
    const float damage = EnemyDamageMultiplier() * dmg * StaticDifficulty().EnemyDamageMultiplierToAllies();
    EnemyDamageDone += Hurt(ally, damage, DamageSource::None, DamageType::None);
}

// A random gun is hit, whichever plane fired. With no guns left Hurt gets null and adds 0.
void ShootingTrackerSingleton::EnemyPlaneShot(Ref<SceneNode>, float dmg) {
    const float damage = PlaneDamageFactor * dmg * StaticDifficulty().EnemyDamageMultiplierToAllies();
    EnemyDamageDone += Hurt(RandomAntiairTransform(), damage, DamageSource::None, DamageType::None);
}

void ShootingTrackerSingleton::AllyShot(Ref<SceneNode>, Ref<SceneNode> targetEnemyTransform, float dmg,
                                        DamageSource source) {
    HurtEnemy(targetEnemyTransform, dmg, source, DamageType::None);
}

// The gun must exist, but its current enemy may be null, as Hurt then gives 0. The caller's source
// is ignored in favour of AllyAntiair.
void ShootingTrackerSingleton::AllyShot(Ref<AllyAntiAirController> aaac, float dmg, DamageSource) {
    HurtEnemy(aaac->CurEnemy(), dmg, DamageSource::AllyAntiair, static_cast<DamageType>(Random::Range(1, 4)));
}

void ShootingTrackerSingleton::HurtEnemy(Ref<SceneNode> enemy, float dmg, DamageSource source, DamageType type) {
    // The count covers the special and vanilla lists alone; with both empty no allied shot does
    // damage, whatever its target.
    if (TotalEnemyCount() <= 0) return;
    const float damage = AllyDamageMultiplier() * dmg * StaticDifficulty().AllyDamageMultiplierToEnemies();
    AllyDamageDone += Hurt(enemy, damage, source, type);
}

// Both calls work on copies, so a soldier that takes itself off its list while being stopped
// cannot invalidate the loop.
void ShootingTrackerSingleton::StopAllSoldiers() {
    StopEach<Enemy::Nav_AI::NavTroopController>(
        Joined(Joined(_enemyVanillaTransforms, _enemySpecialTransforms), _enemyNotShootableByAllyTransforms));
    StopEach<NavAllyController>(Units(_alliesTransforms));
}
