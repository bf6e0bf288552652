/*
 * Loads the soldier settings when they are first asked for and keeps them in one shared object. Of
 * then gathers the separate fields of a kind into a single Tuning, so callers need not know which
 * prefix belongs to which kind. Missing content leads to a warning and default values, while an
 * unknown kind throws.
 */
#include "game/battle/units/spawning/soldier_settings.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace {

PerRun<std::shared_ptr<SoldierSettings>> loaded;

// The path is built from the type's registered name, so the asset must bear that name inside
// CustomSettings.
std::shared_ptr<SoldierSettings> LoadSettings() {
    const std::string& name = TypeOf<SoldierSettings>().name;
    Log::Info("Loading setting {} from Resources", name);
    if (auto settings = Assets::Load<SoldierSettings>("CustomSettings/" + name)) return settings;
    Log::Warning("Failed to read custom setting {}. Creating default instance.", name);
    // A default object stands in, so Instance has something to return. Since it is kept like a
    // loaded one, the load is not tried again while it is held.
    return std::make_shared<SoldierSettings>();
}

// Turns a range of whole seconds into the float range that Tuning holds: 1 and 3 become 1.0 and
// 3.0.
Vec2 InSeconds(Vec2Int range) { return {static_cast<float>(range.x), static_cast<float>(range.y)}; }

}  // namespace

DEFINE_TYPE(SoldierSettings) {
    FIELD(dockLengthRange);
    FIELD(dockShootTimesRange);
    FIELD(AllyRfTroopDamage);
    FIELD(AllyMgTroopDamage);
    FIELD(AllyGrTroopDamage);
    FIELD(RfStandingMoveSpeed);
    FIELD(RfCrouchedMoveSpeed);
    FIELD(RfProneMoveSpeed);
    FIELD(RfRotationSpeed);
    FIELD(RfChanceToGoForFurtherRegion);
    FIELD(RfChanceToSwapRegionAfterShoting);
    FIELD(RfShotsPerShooting);
    FIELD(RfSecondBetweenShots);
    FIELD(RfPlayerDamage);
    FIELD(RfTroopDamage);
    FIELD(MgStandingMoveSpeed);
    FIELD(MgCrouchedMoveSpeed);
    FIELD(MgProneMoveSpeed);
    FIELD(MgRotationSpeed);
    FIELD(MgChanceToGoForFurtherRegion);
    FIELD(MgChanceToSwapRegionAfterShoting);
    FIELD(MgShotsPerShooting);
    FIELD(MgSecondBetweenShots);
    FIELD(MgPlayerDamage);
    FIELD(MgTroopDamage);
    FIELD(SnStandingMoveSpeed);
    FIELD(SnCrouchedMoveSpeed);
    FIELD(SnProneMoveSpeed);
    FIELD(SnRotationSpeed);
    FIELD(SnChanceToGoForFurtherRegion);
    FIELD(SnChanceToSwapRegionAfterShoting);
    FIELD(SnShotsPerShooting);
    FIELD(SnSecondBetweenShots);
    FIELD(SnPlayerDamage);
    FIELD(SnTroopDamage);
    FIELD(GrStandingMoveSpeed);
    FIELD(GrCrouchedMoveSpeed);
    FIELD(GrProneMoveSpeed);
    FIELD(GrRotationSpeed);
    FIELD(GrChanceToGoForFurtherRegion);
    FIELD(GrChanceToSwapRegionAfterShoting);
    FIELD(GrShotsPerShooting);
    FIELD(GrSecondBetweenShots);
    FIELD(GrPlayerDamage);
    FIELD(GrTroopDamage);
    FIELD(FlStandingMoveSpeed);
    FIELD(FlCrouchedMoveSpeed);
    FIELD(FlProneMoveSpeed);
    FIELD(FlRotationSpeed);
    FIELD(FlPlayerDamage);
    FIELD(FlTroopDamage);
    FIELD(RcStandingMoveSpeed);
    FIELD(RcCrouchedMoveSpeed);
    FIELD(RcProneMoveSpeed);
    FIELD(RcRotationSpeed);
    FIELD(RcChanceToGoForFurtherRegion);
    FIELD(RcChanceToSwapRegionAfterShoting);
    FIELD(RcPlayerDamage);
}

// The first star reaches the shared pointer inside loaded, the second the settings themselves. The
// reference given out stays good only while that object is alive, so don't keep it beyond the run.
const SoldierSettings& SoldierSettings::Instance() {
    if (!*loaded) loaded = LoadSettings();
    return **loaded;
}

// Each return fills Tuning by position, so the values must follow the order of its members. Two
// neighbouring floats put the wrong way round, such as the standing and crouched speeds, would
// still compile.
SoldierSettings::Tuning SoldierSettings::Of(Enemy::Nav_AI::TroopTypes kind) const {
    using enum Enemy::Nav_AI::TroopTypes;
    switch (kind) {
        // These four kinds share the Rf values, so a change to one of those fields alters them
        // all.
        case Rifleman:
        case Boss:
        case Eventman:
        case SecondEventman:
            return {RfStandingMoveSpeed,
                    RfCrouchedMoveSpeed,
                    RfProneMoveSpeed,
                    RfPlayerDamage,
                    RfTroopDamage,
                    RfChanceToGoForFurtherRegion,
                    RfChanceToSwapRegionAfterShoting,
                    RfShotsPerShooting,
                    InSeconds(RfSecondBetweenShots)};
        // The pause between shots is already a float range here, so it needs no InSeconds.
        case MachineGunner:
            return {MgStandingMoveSpeed,
                    MgCrouchedMoveSpeed,
                    MgProneMoveSpeed,
                    MgPlayerDamage,
                    MgTroopDamage,
                    MgChanceToGoForFurtherRegion,
                    MgChanceToSwapRegionAfterShoting,
                    MgShotsPerShooting,
                    MgSecondBetweenShots};
        case Sniper:
            return {SnStandingMoveSpeed,
                    SnCrouchedMoveSpeed,
                    SnProneMoveSpeed,
                    SnPlayerDamage,
                    SnTroopDamage,
                    SnChanceToGoForFurtherRegion,
                    SnChanceToSwapRegionAfterShoting,
                    SnShotsPerShooting,
                    InSeconds(SnSecondBetweenShots)};
        case Grenadier:
            return {GrStandingMoveSpeed,
                    GrCrouchedMoveSpeed,
                    GrProneMoveSpeed,
                    GrPlayerDamage,
                    GrTroopDamage,
                    GrChanceToGoForFurtherRegion,
                    GrChanceToSwapRegionAfterShoting,
                    GrShotsPerShooting,
                    InSeconds(GrSecondBetweenShots)};
        // The list stops after the troop damage, and the remaining members take their defaults:
        // zeros, and an empty chanceToSwapRegion.
        case Flamethrower:
            return {FlStandingMoveSpeed, FlCrouchedMoveSpeed, FlProneMoveSpeed, FlPlayerDamage, FlTroopDamage};
        // The literal 0 fills the place of troopDamage, for which there is no Rc field. Without it
        // the two chances would each slide one member forward. Shots and pauses, at the end, stay
        // zero.
        case Rocketeer:
            return {RcStandingMoveSpeed,
                    RcCrouchedMoveSpeed,
                    RcProneMoveSpeed,
                    RcPlayerDamage,
                    0,
                    RcChanceToGoForFurtherRegion,
                    RcChanceToSwapRegionAfterShoting};
    }
    // The switch has no default label, so a compiler can warn when a new kind is left out; a value
    // that matches no case ends here.
    throw std::out_of_range("no such kind of soldier");
}
