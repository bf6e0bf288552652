#pragma once

#include "game/battle/units/vehicles/soldier_carrier.h"

/// A truck that drives soldiers to the field, and then drives home.
class TruckRouteController : public SoldierCarrier {
    DECLARE_TYPE(TruckRouteController, SoldierCarrier);

public:
    void PoolEnable() override;
    void Deploy(Ref<SceneNode> navPos) override { StartRoutine(Unload(navPos)); }
    void OnPoolSpawn() override;

private:
    void OnCreate() override;
    void ObeyNode(Route& node) override;
    bool IsBarred(RouteRestrictions& restrictions) override;
    Vec3 PassengerFacing() const override { return -Node()->Forward(); }
    Routine Unload(Ref<SceneNode> navPos);

    Ref<Route> jumpRoute;
};

/// What a route node tells a carrier truck.
class TruckCommand : public Component {
    DECLARE_TYPE(TruckCommand, Component);

public:
    void ApplyCommand(Ref<SceneNode> commanded);

private:
    float movementSpeed = 0;
    /// Where the soldiers head for; it carries a Route.
    Ref<SceneNode> NavPoint;
    Ref<Route> returnRoute;
    bool deployHere = false;
    bool returnToPool = false;
};
