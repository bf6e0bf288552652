#pragma once

#include "engine/scene/component.h"

namespace Enemy::Nav_AI {

/// Releases paratroopers above itself, and gives each a parachute and a point to land on.
class ParachuteArea : public Component {
    DECLARE_TYPE(ParachuteArea, Component);

public:
    void SpawnParatroop(const std::string& poolName);
    void SpawnTest() { SpawnParatroop(soldier.Name()); }
    void AddParachuteToSoldier(Ref<SceneNode> trooper);
    /// On the rim of the release circle.
    Vec3 RandomSpawnPoint() const;
    Vec3 RandomLandingPoint() const;

private:
    void OnStart() override;

    bool testMode = false;
    /// An area that content gives no points lays out a ring of `bottomAreaRadius` when the scene starts.
    std::vector<Vec3> pointVectors;
    Template parachute;
    Vec3 parachuteOffset;
    float unfreezeSoldierDelay = 0;
    /// Handed on to the mover, whose own steps on the ground keep their fixed length.
    float parachuteDisableDelay = 0;
    Template soldier;
    float releaseHeight = 0;
    float verticalSpeed = 0;
    float topAreaRadius = 4;
    float bottomAreaRadius = 2;
};

}  // namespace Enemy::Nav_AI
