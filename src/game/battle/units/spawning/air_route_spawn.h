#pragma once

#include "engine/scene/component.h"

class FlightRoute;

namespace Managers {

/// Where a formation of planes appears, and the route that it then flies.
struct AirRouteSpawn {
    DECLARE_RECORD(AirRouteSpawn);

    Ref<SceneNode> spawnPoint;
    Ref<FlightRoute> route;
};

}  // namespace Managers
