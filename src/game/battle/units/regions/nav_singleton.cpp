/*
 * Starts the repeating check of the enemy regions and can hold the game's time scale for
 * debugging. The check first runs after 20 seconds and then every 1.5.
 */
#include "game/battle/units/regions/nav_singleton.h"

#include "game/battle/units/regions/nav_region.h"

namespace Enemy::Nav_AI {

DEFINE_TYPE(NavSingleton) {
    FIELD(debugMode);
    FIELD(timeScale);
    OPERATION(AddEnemyRegion);
    OPERATION(AddTemporaryEnemyRegion);
}

void NavSingleton::OnCreate() {
    BecomeInstance();
    _currentEnemyRegionIndex = Random::Range(0, Count(enemyRegions));
    CallEvery(FirstCheckDelay, CheckInterval, &NavSingleton::CheckCurrentEnemyRegion);
}

void NavSingleton::OnFrame() {
    // In debug mode a scale set elsewhere is overwritten on the next frame; otherwise the scale is
    // left alone.
    if (debugMode && Time::Scale() != timeScale) Time::SetScale(timeScale);
}

NavSingleton::Regions NavSingleton::AllEnemyRegions() const {
    Regions all = enemyRegions;
    all.insert(all.end(), temporaryEnemyRegions.begin(), temporaryEnemyRegions.end());
    return all;
}

// Temporary regions are not passed on, so this check does not thin them out.
void NavSingleton::CheckCurrentEnemyRegion() { RebalanceNextRegion(enemyRegions, _currentEnemyRegionIndex); }

}  // namespace Enemy::Nav_AI
