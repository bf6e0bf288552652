#pragma once

#include "engine/scene/component.h"

class Route;
class RouteMovementModule;
class RouteRestrictions;
class RouteRotationModule;

/// The base of everything that follows a route.
class RouteBasedEnemyController : public Component {
    DECLARE_TYPE(RouteBasedEnemyController, Component);

public:
    /// Spawners call it after SetRoute.
    virtual void PoolEnable() { UpdateTargets(); }
    /// An empty route ends the journey where the vehicle stands.
    virtual void SetRoute(Ref<Route> route);
    virtual void UpdateTargets();
    virtual void StopMovement();
    virtual void StartMovement();

    Ref<Route> currentRoute;

protected:
    RouteBasedEnemyController() = default;
    void OnCreate() override;

    /// One step of following the route, for a subclass to run each frame: on arrival it obeys the node and heads on.
    void CheckRoute();
    virtual bool HasArrived() const;
    /// Applies the node's command of this vehicle's kind.
    virtual void ObeyNode(Route& /*node*/) {}
    /// Chooses among several: the first prioritized route that is not barred, else any that is not; empty if all are.
    virtual Ref<Route> DecideRoute(const std::vector<Ref<Route>>& routes);
    virtual bool IsBarred(RouteRestrictions& /*restrictions*/) { return false; }

    float rotateSpeed = 0;
    Ref<RouteMovementModule> _rmm;
    Ref<RouteRotationModule> _rrm;
    Vec3 targetPos;
};
