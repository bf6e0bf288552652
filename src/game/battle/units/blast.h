#pragma once

#include "game/battle/units/damageable.h"

/// Damage to whatever has a collider within a sphere; a unit is hit once for each of its colliders.
struct Blast {
    using Kinds = std::vector<Damageable::TargetType>;
    enum class Reach { OwnColliders, ReferencesToo };

    /// Hurts the live targets of these kinds in the player's name, and counts the hits.
    int32_t Hit(const Kinds& kinds, Reach reach) const;
    /// The same for a fire, which counts only the hits that kill.
    int32_t Burn(const Kinds& kinds) const;
    /// Spares neither friend nor foe.
    void HitEverything(DamageSource source) const;

    Vec3 center;
    float radius = 0;
    float damage = 0;
};

inline constexpr int32_t SmallestGroupKill = 3;

/// Counts and announces a blast that caught that many targets; fewer than three are no group.
void ReportGroupKill(int32_t groupKill);
