#pragma once

#include "game/core/pools/pool_object.h"

class Damageable;
class SoundClip;

namespace Enemy::Nav_AI {

/// Strikes the first living targets in reach of a node, of either side, but never the node itself.
void StrikeAround(Ref<SceneNode> source, float radius, int32_t most, const std::function<void(Damageable&)>& strike);

/// What grenades and rockets share: a blast that hurts either the player or those who stand around it.
class TroopProjectile : public Component, public IPoolable {
    DECLARE_TYPE(TroopProjectile, Component);

protected:
    /// So long a spent projectile stays out of its pool.
    static constexpr float LingerSeconds = 5;

    void ShowExplosion(float volume);
    void HurtPlayer();

    int32_t playerDamage = 0;
    float damageRadius = 0;
    bool _targetIsPlayer = false;

private:
    std::shared_ptr<SoundClip> explosionSoundEffect;
    Template explosionVisualEffect;
};

}  // namespace Enemy::Nav_AI
