#pragma once

#include "game/battle/units/infantry/troop_projectile.h"

class Collider;
class Renderer;

namespace Enemy::Nav_AI {

/// A grenade in its arc, which can be shot down.
class TroopGrenade : public TroopProjectile {
    DECLARE_TYPE(TroopGrenade, TroopProjectile);

public:
    /// The point at `t` of an arc that bulges `height` out from the line between its ends.
    static Vec3 SampleParabola(Vec3 start, Vec3 end, float height, float t);

    void SetupGrenade(Vec3 target, float time, float height, bool targetIsPlayer);
    /// Bursts harmlessly.
    void ExplodeByDamage();

    void OnGoToPool() override;
    void OnPoolSpawn() override;

private:
    void OnFrame() override;
    void Burst(float secondsUntilPooled);
    void Explode();
    void Show(bool shown);
    void DisableGrenade();

    Ref<Renderer> grenadeMeshRenderer;
    Ref<Collider> grenadeCollider;
    Ref<SceneNode> grenadeIndicator;
    Ref<Damageable> hpController;
    Vec3 _startPos, _endPos;
    float _travelTime = 0;
    float _height = 0;
    float _timeCounter = 0;
    bool _grenadeMoving = false;
};

}  // namespace Enemy::Nav_AI
