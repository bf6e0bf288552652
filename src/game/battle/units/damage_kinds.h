/*
 * Labels a hit with who dealt it and where it landed, the two values that Damageable hands on to
 * its death check.
 */
#pragma once

/// Who dealt the damage.
enum class DamageSource {
    None,
    Player,
    Mortar,
    AllyBrowning,
    AllyAntiair,
    AllyRifleman,
    AllyMachinegunner,
    AllyRocketeer,
    Booster,
    PowerUp,
    FlameThrower,
    FlameThrowerExplosion,
    Sniper,
    EnemyRocketeer,
    EnemyGrenade,
    EnemyRifleman,
    Explodable,
    EnemySniper,
    AllyPlane,
};

/// Where a hit landed.
enum class DamageType { None, HeadShot, BodyShot, LegShot };
