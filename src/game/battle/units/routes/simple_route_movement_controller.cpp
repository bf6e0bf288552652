/*
 * Follows its route in physics steps, hands its own speed to the mover at the start, and picks a
 * branch at random wherever the route forks.
 */
#include "engine/base/random.h"
#include "game/battle/units/routes/route_based_enemy_controller.h"
#include "game/battle/units/routes/route_movement_module.h"

/// Scenery that wanders along a route.
class SimpleRouteMovementController : public RouteBasedEnemyController {
    DECLARE_TYPE(SimpleRouteMovementController, RouteBasedEnemyController);

    static constexpr float ArrivalRadius = 0.1f;

    void OnStart() override {
        _rmm->MoveSpeed = moveSpeed;
        SetRoute(currentRoute);
        UpdateTargets();
    }
    void OnPhysicsStep() override { CheckRoute(); }
    bool HasArrived() const override { return Distance(Node()->Position(), targetPos) < ArrivalRadius; }
    // Replaces the base choice, so priorities and bars play no part here.
    Ref<Route> DecideRoute(const std::vector<Ref<Route>>& routes) override { return Random::Pick(routes); }

    float moveSpeed = 0;
};

DEFINE_TYPE(SimpleRouteMovementController) {
    // OnStart writes to the mover without a check, so the node must carry one.
    type.Needs<RouteMovementModule>();
    FIELD(moveSpeed);
}
