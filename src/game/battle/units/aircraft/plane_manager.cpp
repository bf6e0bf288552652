/*
 * Looks up the limits and strengths set for the current difficulty. Nothing is cached, so a change
 * of difficulty shows at the next call. A difficulty without a profile is allowed: the planes then
 * have no limit, and the other answers come from the profile's own defaults.
 */
#include "game/battle/units/aircraft/plane_manager.h"

#include "game/battle/units/difficulty/static_difficulty_manager.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace Managers {

namespace {

// The first match wins, so a second profile for the same difficulty is never used. Empty when none
// matches.
template <class Profile>
std::optional<Profile> Current(const std::vector<Profile>& profiles) {
    const auto found = std::ranges::find(profiles, StaticDifficultyManager::Instance()->CurrentDifficultyEnum(),
                                         &Profile::difficultyLevel);
    return found == profiles.end() ? std::nullopt : std::optional(*found);
}

// With no match, the anti-air answers are 50 damage and 2 shots a second.
template <class Profile>
Profile CurrentOrDefault(const std::vector<Profile>& profiles) {
    return Current(profiles).value_or(Profile{});
}

}  // namespace

DEFINE_TYPE(PlaneManager::PlaneDifficultyProfile) {
    FIELD(difficultyLevel);
    FIELD(MaxEnemyPlanesAtSameTime);
    FIELD(ExtraPlaneSpawn);
    FIELD(SpawnFrequencyEveryXGroups);
}

DEFINE_TYPE(PlaneManager::AntiAirDifficultyProfile) {
    FIELD(difficultyLevel);
    FIELD(AllyAntiAirDamage);
    FIELD(ShotsPerSecond);
}

DEFINE_TYPE(PlaneManager) {
    FIELD(ChaseFighterFastSpeedMultiplier);
    FIELD(ChaseFighterFastSpeedMinimumDistance);
    FIELD(ChaseFighterFollowDistance);
    FIELD(ChaseFighterAttackableDistance);
    FIELD(ChaseFighterDamage);
    FIELD(ChaseFighterInitialSpeed);
    FIELD(fighterDamage);
    FIELD(bomberDamage);
    FIELD(planeSpawnDifficulties);
    FIELD(antiAirDifficulties);
}

// Calls Current, not CurrentOrDefault, whose default would set a limit of 100. With a limit of 3,
// two listed planes leave room and a third fills it.
bool PlaneManager::MaxEnemyPlanesReached() const {
    const auto profile = Current(planeSpawnDifficulties);
    return profile &&
           Count(ShootingTrackerSingleton::Instance()->EnemySpecialTransforms()) >= profile->MaxEnemyPlanesAtSameTime;
}

int32_t PlaneManager::CurrentExtraPlaneSpawn() const {
    return CurrentOrDefault(planeSpawnDifficulties).ExtraPlaneSpawn;
}

int32_t PlaneManager::CurrentExtraPlaneSpawnFrequency() const {
    return CurrentOrDefault(planeSpawnDifficulties).SpawnFrequencyEveryXGroups;
}

int32_t PlaneManager::CurrentAllyAntiAirDamage() const {
    return CurrentOrDefault(antiAirDifficulties).AllyAntiAirDamage;
}

float PlaneManager::CurrentAllyAntiAirFireRate() const { return CurrentOrDefault(antiAirDifficulties).ShotsPerSecond; }

}  // namespace Managers
