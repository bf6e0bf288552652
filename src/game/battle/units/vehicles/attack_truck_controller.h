#pragma once

#include "game/battle/units/routes/route_based_enemy_controller.h"

/// A truck whose riflemen chase the player's.
class AttackTruckController : public RouteBasedEnemyController {
    DECLARE_TYPE(AttackTruckController, RouteBasedEnemyController);

public:
    void PrepareTruck(Ref<Route> route) { SetRoute(route); }
    void Explode() { SetRoute({}); }
    int32_t SoldierCount() const { return Count(_currentSoldiers); }

private:
    std::vector<Ref<SceneNode>> _currentSoldiers;
};
