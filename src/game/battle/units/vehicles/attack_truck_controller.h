#pragma once

#include "engine/data/vec2_int.h"
#include "game/battle/units/routes/force_driven_vehicle.h"
#include "game/battle/units/vehicles/passengers.h"

class Collider;

/// A truck whose riflemen chase the player's, until they are dead or it is blown up.
class AttackTruckController : public ForceDrivenVehicle {
    DECLARE_TYPE(AttackTruckController, ForceDrivenVehicle);

public:
    /// Puts it on the route, seats its riflemen and joins the chase.
    void PrepareTruck(Ref<Route> route);
    void PoolEnable() override;
    void SetRoute(Ref<Route> route) override;
    void UpdateTargets() override;
    /// Tumbles off the road.
    void Exiting();
    void Explode();
    void StopSoldierTruckRoutines();
    /// The riflemen who are still alive.
    int32_t SoldierCount() const { return _soldierCount; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void ObeyNode(Route& node) override;
    Ref<Route> DecideRoute(const std::vector<Ref<Route>>& routes) override;
    void AddSoldierFromPool(Ref<SceneNode> objectTransform, Ref<SceneNode> spawnPos);
    void SoldierDied() { --_soldierCount; }
    void LeaveChase(float speedDivisor);

    /// The top is excluded.
    Vec2Int randomSoldierCountRange;
    std::vector<Ref<SceneNode>> soldierPositions;
    Ref<Collider> hitCollider;
    Passengers _riflemen;
    int32_t _soldierCount = 0;
    /// Metres to the right of the route.
    float _routeOffset = 0;
};

/// What a route node tells an attack truck.
class AttackTruckCommand : public Component {
    DECLARE_TYPE(AttackTruckCommand, Component);

public:
    void ApplyCommand(Ref<SceneNode> commanded);
    /// Whether the node begins a way out of the chase.
    static bool IsExitRoute(Ref<Route> route);

private:
    Binding<> oneTimeTrigger;
    bool exitPoint = false;
    bool playAnim = false;
    bool _isTriggered = false;
};
