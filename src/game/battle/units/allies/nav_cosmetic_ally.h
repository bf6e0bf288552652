#pragma once

#include "game/battle/units/infantry/troop_types.h"
#include "game/core/pools/pool_object.h"

class AgentMovementModule;
class RouteRotationModule;
class TroopAnimationModule;

/// An allied soldier who only brings life to the rear: he walks to a point and is gone.
class NavCosmeticAlly : public Component, public IPoolable {
    DECLARE_TYPE(NavCosmeticAlly, Component);

public:
    enum class CosmeticAllyTypes { AirShooter, BoxCarrier };

    void NavMove(Vec3 point, bool useCookedPath);
    /// A walk in two legs: he must already stand near `point`, and goes on to the next target point.
    void SetNextTargetPoint(Vec3 point) { _nextTargetPoint = point; }
    void MoveNonRegion(Vec3 point);
    void MoveNonRegion(Vec3 point, float delay) { StartRoutine(MoveNonRegionAfter(point, delay)); }
    void ChangeMovementMode(Enemy::Nav_AI::MovementModes mm);
    void Died();

    void OnPoolSpawn() override;
    void OnGoToPool() override;

    Event<> OnCosmeticAllyGoToPool;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Arrive();
    Routine MoveNonRegionAfter(Vec3 point, float delay);
    Routine ShootIntoTheAir();
    void SendAllyToPool() { Get<Utilities::PoolObject>()->GoToPool(); }

    CosmeticAllyTypes cosmeticAllyType = CosmeticAllyTypes::AirShooter;
    float standingSpeed = 2;
    float _crouchedSpeed = 1.6f;
    float _proneSpeed = 0.8f;
    Ref<AgentMovementModule> _agent;
    Ref<TroopAnimationModule> _tam;
    Ref<RouteRotationModule> _rrm;
    Vec3 _curTargetPoint, _nextTargetPoint;
    bool _useCookedPath = false;
    bool _targetPointReached = false;
    bool poolAfterReachingTarget = false;
};
