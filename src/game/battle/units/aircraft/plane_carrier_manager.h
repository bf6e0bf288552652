#pragma once

#include "game/battle/units/routes/route_trigger.h"
#include "game/core/singleton.h"

class Route;

/// Where paratroopers land, and where their planes come down.
class PlaneCarrierManager : public AutoCleanupSingleton<PlaneCarrierManager> {
    DECLARE_TYPE(PlaneCarrierManager, AutoCleanupSingleton<PlaneCarrierManager>);

public:
    Ref<SceneNode> ClosestLandingRoute(Vec3 pos) const;
    Ref<Route> ClosestCrashingRoute(Vec3 pos) const;

private:
    /// Each of these nodes carries a Route.
    std::vector<Ref<SceneNode>> landingRoutes;
    std::vector<Ref<SceneNode>> crashingRoutes;
};

/// What a route node tells a transport plane.
class PlaneCarrierCommand : public Command {
    DECLARE_TYPE(PlaneCarrierCommand, Command);

public:
    void ApplyCommand(Ref<SceneNode> commanded) const;

private:
    bool deployHere = false;
};
