#pragma once

#include "game/battle/units/routes/route_trigger.h"

/// What a route node tells a landing boat.
class WaterCarrierCommand : public Command {
    DECLARE_TYPE(WaterCarrierCommand, Command);

public:
    Ref<SceneNode> NavEntrance() const { return NavPoint; }
    /// The point of the approach from which a boat at this speed reaches the node after `delay` seconds.
    Vec3 CalculateShipPointForDelay(float delay, float shipSpeed) const;

private:
    Ref<SceneNode> roadStart;
    Ref<SceneNode> NavPoint;
};
