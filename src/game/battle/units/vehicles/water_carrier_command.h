#pragma once

#include "game/battle/units/routes/route_trigger.h"

class Route;

/// What a route node tells a landing boat.
class WaterCarrierCommand : public Command {
    DECLARE_TYPE(WaterCarrierCommand, Command);

public:
    void ApplyCommand(Ref<SceneNode> commanded);
    Ref<SceneNode> NavEntrance() const { return NavPoint; }
    /// The point of the approach from which a boat at this speed reaches the node after `delay` seconds.
    Vec3 CalculateShipPointForDelay(float delay, float shipSpeed) const;

private:
    float movementSpeed = 0;
    Ref<SceneNode> roadStart;
    Ref<SceneNode> NavPoint;
    Ref<Route> returnRoute;
    bool deployHere = false;
    bool returnToPool = false;
};
