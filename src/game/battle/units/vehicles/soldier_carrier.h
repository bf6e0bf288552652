#pragma once

#include "game/battle/units/routes/route_based_enemy_controller.h"

/// The base of the vehicles that bring soldiers to the field.
class SoldierCarrier : public RouteBasedEnemyController {
    DECLARE_TYPE(SoldierCarrier, RouteBasedEnemyController);

public:
    void AddSoldierFromPool(Ref<SceneNode> objectTransform) { _currentSoldiers.push_back(objectTransform); }

protected:
    SoldierCarrier() = default;
    void OnFrame() override { CheckRoute(); }

    std::vector<Ref<SceneNode>> _currentSoldiers;
};
