/*
 * Spawns scenery planes on a timer until told to stop.
 */
#pragma once

#include "engine/data/vec2_int.h"
#include "game/core/singleton.h"

/// Sends harmless planes across the sky.
class PlaneController : public AutoCleanupSingleton<PlaneController> {
    DECLARE_TYPE(PlaneController, AutoCleanupSingleton<PlaneController>);

public:
    // Planes already in the air fly on, as only this component's calls are cancelled.
    void StopSpawningPlanes() { CancelAllCalls(); }

private:
    void OnStart() override;
    void SpawnPlane();

    bool isActive = true;
    std::vector<Ref<SceneNode>> spawnPoints;
    /// The top is excluded.
    Vec2Int planeSpeedRange;
    // Up or down from the spawn point.
    float planeHeightVariance = 0;
    float spawnInterval = 0;
    Template planeTemplate;
};
