#pragma once

#include "game/battle/units/routes/route_based_enemy_controller.h"

/// An enemy tank on its route.
class TankController : public RouteBasedEnemyController {
    DECLARE_TYPE(TankController, RouteBasedEnemyController);

public:
    void BlowUp() { SetRoute({}); }

private:
    void OnFrame() override { CheckRoute(); }
};
