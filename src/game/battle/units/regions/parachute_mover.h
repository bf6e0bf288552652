#pragma once

#include "game/core/pools/pool_object.h"

class Animator;
class Damageable;
class TroopAnimationModule;

namespace Enemy::Nav_AI {

/// Glides a paratrooper to his landing point, where he counts as an enemy let through.
class ParachuteMover : public Component, public IPoolable {
    DECLARE_TYPE(ParachuteMover, Component);

public:
    /// The soldier's mover, which is added when he has none.
    static Ref<ParachuteMover> Of(Ref<SceneNode> soldier);

    void OnGoToPool() override;
    void OnPoolSpawn() override {}

    Ref<SceneNode> Parachute;
    Vec3 LandingPoint;
    float VerticalSpeed = 0;
    float UnfreezeSoldierDelay = 0;
    float ParachuteDisableDelay = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OpenParachute();
    void TouchDown();
    void Land();
    void DisableParachute();
    void SoldierFinished();

    float _spentTime = 1;
    bool _landing = false;
    Ref<Damageable> _health;
    Ref<TroopAnimationModule> _tam;
    Ref<Animator> _parachuteAnimator;
};

}  // namespace Enemy::Nav_AI
