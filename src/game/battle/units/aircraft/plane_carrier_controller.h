#pragma once

#include "game/battle/units/routes/route_based_enemy_controller.h"

namespace Enemy::Nav_AI {

/// A transport plane on its route.
class PlaneCarrierController : public RouteBasedEnemyController {
    DECLARE_TYPE(PlaneCarrierController, RouteBasedEnemyController);

private:
    void OnFrame() override { CheckRoute(); }
};

}  // namespace Enemy::Nav_AI
