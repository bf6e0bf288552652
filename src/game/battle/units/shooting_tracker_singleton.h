/*
 * Holds the battle's register of units and settles the shots between the sides. Units enter
 * themselves through the list accessors, guns through AddAllyAntiair, and others then ask for a
 * random or nearest target. EnemyShot and EnemyPlaneShot choose their victim themselves, while
 * AllyShot is given a target or takes it from the gun. The multipliers and damage totals are
 * public, so other code can set and read them.
 */
#pragma once

#include "game/battle/units/damage_kinds.h"
#include "game/core/singleton.h"

class AllyAntiAirController;

/// Knows who is on the field, and turns the shots between the two sides into damage.
class ShootingTrackerSingleton : public AutoCleanupSingleton<ShootingTrackerSingleton> {
    DECLARE_TYPE(ShootingTrackerSingleton, AutoCleanupSingleton<ShootingTrackerSingleton>);

public:
    /// Units add and remove themselves.
    using Units = std::vector<Ref<SceneNode>>;

    // Gives the list itself, to be changed in place; taking it does not report combat.
    Units& AlliesTransforms() { return _alliesTransforms; }
    const Units& AllAllies() const { return _alliesTransforms; }
    Units& BossTransforms() { return _bossTransforms; }
    /// The first use of one of these three starts the combat.
    Units& EnemySpecialTransforms();
    Units& EnemyVanillaTransforms();
    Units& EnemyNotShootableByAllyTransforms();
    void AddAllyAntiair(Ref<SceneNode> gun);
    void RemoveAllyAntiair(Ref<SceneNode> gun);

    int32_t CurrentAntiairCount() const { return Count(_allyAntiAirTransforms); }
    // Bosses and enemies that allies cannot shoot have lists of their own and are not added here.
    int32_t TotalEnemyCount() const { return Count(_enemySpecialTransforms) + Count(_enemyVanillaTransforms); }
    float EnemyDamageMultiplier() const;
    float AllyDamageMultiplier() const;
    int32_t AllyShootingStartDelay() const;
    // A fraction, not a percentage: half the hit points give 0.5.
    float AllyHpPercentage() const;

    Ref<SceneNode> RandomAlly() const;
    Ref<SceneNode> RandomAntiairTransform() const;
    Ref<SceneNode> RandomEnemy() const;
    Ref<SceneNode> RandomEnemyRiflemanPrioritized() const;
    Ref<SceneNode> ClosestAlly(Vec3 point) const;
    Ref<SceneNode> ClosestEnemy(Vec3 point) const;
    Ref<SceneNode> ClosestEnemyRiflemanPrioritized(Vec3 point) const;
    Ref<SceneNode> GetClosestAllyAntiAir(Ref<SceneNode> planeTransform) const;
    // Null if the list is empty or its units are all gone.
    static Ref<SceneNode> GetClosestTransform(const Units& transforms, Vec3 currentPoint);
    /// Nearest first; equally near ones keep their order, and destroyed ones go last.
    static Units SortTransformsByDistance(Units transforms, Vec3 currentPoint);

    void EnemyShot(Ref<SceneNode> soldierThatShoot, float dmg, bool randomAlly);
    void EnemyPlaneShot(Ref<SceneNode> planeThatShoot, float dmg);
    void AllyShot(Ref<SceneNode> allyThatShoot, Ref<SceneNode> targetEnemyTransform, float dmg, DamageSource source);
    void AllyShot(Ref<AllyAntiAirController> aaac, float dmg, DamageSource source);
    void StopAllSoldiers();

    int32_t TotalAntiairCount = 0;
    // At 1 these two leave the scene's default multipliers unchanged.
    float DifficultyManagerEnemyDamageMultiplier = 1;
    float DifficultyManagerAllyDamageMultiplier = 1;
    // The shot methods add to the damage totals only, not to the kill counts.
    int32_t EnemiesKilledByAllies = 0;
    int32_t AlliesKilledByEnemies = 0;
    int32_t EnemiesKilledByPlayer = 0;
    // Counts hit points really lost, without the excess of a killing hit.
    float EnemyDamageDone = 0;
    float AllyDamageDone = 0;

private:
    const Units& FirstEnemyListInUse() const;
    void HurtEnemy(Ref<SceneNode> enemy, float dmg, DamageSource source, DamageType type);

    Units _alliesTransforms;
    Units _allyAntiAirTransforms;
    Units _enemySpecialTransforms;
    Units _bossTransforms;
    // StopAllSoldiers reaches these, but no random or nearest query does.
    Units _enemyNotShootableByAllyTransforms;
    Units _enemyVanillaTransforms;
};
