/*
 * Finds the landing or crash route nearest to a place, and hands a route node's order to deploy to
 * the plane it is applied to.
 */
#include "game/battle/units/aircraft/plane_carrier_manager.h"

#include "game/battle/units/aircraft/plane_carrier_controller.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/shooting_tracker_singleton.h"

DEFINE_TYPE(PlaneCarrierManager) {
    FIELD(landingRoutes);
    FIELD(crashingRoutes);
}

Ref<SceneNode> PlaneCarrierManager::ClosestLandingRoute(Vec3 pos) const {
    return ShootingTrackerSingleton::GetClosestTransform(landingRoutes, pos);
}

// Needs at least one crash route, as the nearest node is used straight away.
Ref<Route> PlaneCarrierManager::ClosestCrashingRoute(Vec3 pos) const {
    return ShootingTrackerSingleton::GetClosestTransform(crashingRoutes, pos)->Get<Route>();
}

DEFINE_TYPE(PlaneCarrierCommand) { FIELD(deployHere); }

void PlaneCarrierCommand::ApplyCommand(Ref<SceneNode> commanded) const {
    const auto plane = commanded->Get<Enemy::Nav_AI::PlaneCarrierController>();
    // A unit without the controller is left alone.
    if (plane && deployHere) plane->Deploy();
}
