#pragma once

#include "engine/scene/component.h"
#include "game/battle/units/infantry/troop_types.h"

namespace Enemy::Nav_AI {

/// A scene's own list of enemy regions, which it thins out in turn; it can also hold the time scale for debugging.
class NavSingleton : public Component, public HasInstance<NavSingleton> {
    DECLARE_TYPE(NavSingleton, Component);

public:
    using Regions = std::vector<Ref<NavRegion>>;
    static constexpr float FirstCheckDelay = 20;
    static constexpr float CheckInterval = 1.5f;

    void AddEnemyRegion(Ref<NavRegion> region) { enemyRegions.push_back(region); }
    void AddTemporaryEnemyRegion(Ref<NavRegion> region) { temporaryEnemyRegions.push_back(region); }
    Regions AllEnemyRegions() const;
    const Regions& FlexableEnemyRegions() const { return enemyRegions; }
    void CheckCurrentEnemyRegion();

private:
    void OnCreate() override;
    void OnFrame() override;

    bool debugMode = false;
    float timeScale = 1;
    Regions enemyRegions, temporaryEnemyRegions;
    int32_t _currentEnemyRegionIndex = 0;
};

}  // namespace Enemy::Nav_AI
