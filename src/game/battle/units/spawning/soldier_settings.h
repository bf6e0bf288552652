/*
 * Keeps the tuning values as flat fields, one group for each prefix, and hands them out by kind.
 * Callers fetch the shared object from Instance and ask Of for a Tuning, which is a copy of their
 * own. The dock and ally values have no place in Tuning and are read directly.
 */
#pragma once

#include "engine/data/asset.h"
#include "engine/data/vec2_int.h"
#include "game/battle/units/infantry/troop_types.h"

/// How fast each kind of soldier moves, how he fires and how hard he hits.
class SoldierSettings : public Asset {
    DECLARE_TYPE(SoldierSettings, Asset);

public:
    /// The values of one kind; what the kind does not have is zero.
    struct Tuning {
        // Of fills this struct by position, so a new member belongs at the end unless every return
        // there is changed too.
        float standingSpeed = 0, crouchedSpeed = 0, proneSpeed = 0;
        int32_t playerDamage = 0;
        float troopDamage = 0;
        float chanceToGoFurther = 0;
        // Empty means that the kind has no such value, which a reader can tell apart from a stored
        // chance of 0.
        std::optional<float> chanceToSwapRegion{};
        Vec2Int shotsPerShooting{};
        Vec2 secondBetweenShots{};
    };

    /// All zeros when the content has none.
    static const SoldierSettings& Instance();
    // Throws std::out_of_range for a kind that it does not list.
    Tuning Of(Enemy::Nav_AI::TroopTypes kind) const;

    Vec2 dockLengthRange;
    Vec2Int dockShootTimesRange;
    float AllyRfTroopDamage = 0, AllyMgTroopDamage = 0, AllyGrTroopDamage = 0;

private:
    float RfStandingMoveSpeed = 0, RfCrouchedMoveSpeed = 0, RfProneMoveSpeed = 0, RfRotationSpeed = 0,
          RfChanceToGoForFurtherRegion = 0, RfChanceToSwapRegionAfterShoting = 0;
    // The pause is in whole seconds here, and Of converts it.
    Vec2Int RfShotsPerShooting, RfSecondBetweenShots;
    int32_t RfPlayerDamage = 0;
    float RfTroopDamage = 0;

    float MgStandingMoveSpeed = 0, MgCrouchedMoveSpeed = 0, MgProneMoveSpeed = 0, MgRotationSpeed = 0,
          MgChanceToGoForFurtherRegion = 0, MgChanceToSwapRegionAfterShoting = 0;
    Vec2Int MgShotsPerShooting;
    // Unlike the pauses of the other groups, this one can hold fractions, such as 0.25 of a
    // second.
    Vec2 MgSecondBetweenShots;
    int32_t MgPlayerDamage = 0;
    float MgTroopDamage = 0;

    float SnStandingMoveSpeed = 0, SnCrouchedMoveSpeed = 0, SnProneMoveSpeed = 0, SnRotationSpeed = 0,
          SnChanceToGoForFurtherRegion = 0, SnChanceToSwapRegionAfterShoting = 0;
    Vec2Int SnShotsPerShooting, SnSecondBetweenShots;
    int32_t SnPlayerDamage = 0;
    float SnTroopDamage = 0;

    float GrStandingMoveSpeed = 0, GrCrouchedMoveSpeed = 0, GrProneMoveSpeed = 0, GrRotationSpeed = 0,
          GrChanceToGoForFurtherRegion = 0, GrChanceToSwapRegionAfterShoting = 0;
    Vec2Int GrShotsPerShooting, GrSecondBetweenShots;
    int32_t GrPlayerDamage = 0;
    float GrTroopDamage = 0;

    // This group has no region chances, shots or pauses.
    float FlStandingMoveSpeed = 0, FlCrouchedMoveSpeed = 0, FlProneMoveSpeed = 0, FlRotationSpeed = 0;
    int32_t FlPlayerDamage = 0;
    float FlTroopDamage = 0;

    // This group has region chances but no troop damage, shots or pauses.
    float RcStandingMoveSpeed = 0, RcCrouchedMoveSpeed = 0, RcProneMoveSpeed = 0, RcRotationSpeed = 0,
          RcChanceToGoForFurtherRegion = 0, RcChanceToSwapRegionAfterShoting = 0;
    int32_t RcPlayerDamage = 0;
};
