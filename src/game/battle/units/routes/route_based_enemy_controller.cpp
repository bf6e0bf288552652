/*
 * Leads an enemy from node to node of a route and tells its movement and rotation modules where to
 * go. CheckRoute drives this: on arrival it lets the subclass obey the node, chooses a successor
 * and passes the new target on. SetRoute fixes the point once, so an area's random choice holds
 * for the whole leg.
 */
#include "game/battle/units/routes/route_based_enemy_controller.h"

#include "engine/base/random.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/battle/units/routes/route_restrictions.h"
#include "game/battle/units/routes/route_rotation_module.h"

namespace {
constexpr float ArrivalRadius = 0.5f;
}

DEFINE_TYPE(RouteBasedEnemyController) {
    FIELD(currentRoute);
    FIELD(rotateSpeed);
    OPERATION(StopMovement);
    OPERATION(StartMovement);
}

void RouteBasedEnemyController::OnCreate() {
    _rrm = Get<RouteRotationModule>();
    _rmm = Get<RouteMovementModule>();
    if (_rrm) _rrm->RotateSpeed = rotateSpeed;
    UpdateTargets();
}

void RouteBasedEnemyController::SetRoute(Ref<Route> route) {
    currentRoute = route;
    // Without a route the target is the present position.
    targetPos = route ? route->RequestPoint() : Node()->Position();
}

void RouteBasedEnemyController::UpdateTargets() {
    // At the end of a route the modules keep their last target.
    if (!currentRoute) return;
    if (_rmm) _rmm->target = targetPos;
    if (_rrm) _rrm->ChangeTarget(targetPos);
}

void RouteBasedEnemyController::StopMovement() {
    _rmm->StopMovement();
    _rrm->SetEnabled(false);
}

void RouteBasedEnemyController::StartMovement() {
    _rmm->StartMovement();
    _rrm->SetEnabled(true);
}

void RouteBasedEnemyController::CheckRoute() {
    if (!currentRoute || !HasArrived()) return;
    const Ref<Route> node = currentRoute;
    // Comes before the switch, while currentRoute and targetPos still describe the node just
    // reached.
    ObeyNode(*node);
    const std::vector<Ref<Route>>& next = node->NextRoutes();
    // A lone successor is taken directly; restrictions are weighed only at a fork.
    SetRoute(next.empty() ? Ref<Route>() : next.size() == 1 ? next.front() : DecideRoute(next));
    UpdateTargets();
}

bool RouteBasedEnemyController::HasArrived() const { return Distance(Node()->Position(), targetPos) < ArrivalRadius; }

// Barred routes drop out first, so a priority counts only on a route that is open. The first open
// one with priority wins at once, and otherwise chance decides. When each is barred the result is
// empty, which ends the route.
Ref<Route> RouteBasedEnemyController::DecideRoute(const std::vector<Ref<Route>>& routes) {
    std::vector<Ref<Route>> open;
    for (const Ref<Route>& route : routes) {
        const Ref<RouteRestrictions> restrictions = route->Get<RouteRestrictions>();
        if (restrictions && IsBarred(*restrictions)) continue;
        if (restrictions && restrictions->prioritize) return route;
        open.push_back(route);
    }
    return open.empty() ? Ref<Route>() : Random::Pick(open);
}
