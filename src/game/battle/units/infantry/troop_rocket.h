#pragma once

#include "game/battle/units/infantry/troop_projectile.h"

namespace Enemy::Nav_AI {

/// A rocket or shell that flies straight, and explodes as soon as it has passed its target.
class TroopRocket : public TroopProjectile {
    DECLARE_TYPE(TroopRocket, TroopProjectile);

public:
    enum class RocketType { Enemy, Ally };

    /// Faking and the overrides above 0 stay with this copy when it returns to its pool.
    void RocketSetup(Vec3 target, float speed, bool targetIsPlayer, bool isFake, int32_t troopDamageOverride,
                     int32_t playerDamageOverride);

    void OnGoToPool() override { _exploded = false; }
    void OnPoolSpawn() override {}

private:
    void OnFrame() override;
    void Explode();
    void DisableRocket();

    RocketType rocketType = RocketType::Enemy;
    int32_t troopDamage = 0;
    Vec3 _targetPos, _step;
    float _distanceLeftLastFrame = 0;
    bool _exploded = false;
};

}  // namespace Enemy::Nav_AI
