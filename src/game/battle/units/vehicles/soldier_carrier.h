#pragma once

#include "game/battle/units/routes/route_based_enemy_controller.h"
#include "game/battle/units/vehicles/passengers.h"
#include "game/core/pools/pool_object.h"

class Animator;

/// The base of the vehicles that bring soldiers to the field and let them off one by one.
class SoldierCarrier : public RouteBasedEnemyController, public IPoolable {
    DECLARE_TYPE(SoldierCarrier, RouteBasedEnemyController);

public:
    /// Throws when every stand point is taken.
    void AddSoldierFromPool(Ref<SceneNode> objectTransform);
    void PoolEnable() override;
    void ChangeSpeed(float speed);
    /// Stops, opens, and sends the soldiers towards `navPos`.
    virtual void Deploy(Ref<SceneNode> navPos) = 0;
    void SetReturnRoute(Ref<Route> route) { _returnRoute = route; }
    /// Takes it off the field, with whoever is still aboard.
    void Withdraw();
    void EnableRrm();

    void OnPoolSpawn() override;
    void OnGoToPool() override { _currentSoldiers.Clear(); }

protected:
    SoldierCarrier() = default;
    void OnCreate() override;
    void OnFrame() override { CheckRoute(); }
    virtual Vec3 PassengerFacing() const = 0;

    Routine WaitToOpen() const;
    Routine LetSoldiersOff(Vec3 navPoint);

    Ref<Animator> _anim;
    Passengers _currentSoldiers;
    Ref<Route> _returnRoute;
    float normalSpeed = 0;

private:
    static void StartSoldier(Ref<SceneNode> soldier, Vec3 navPoint);

    std::vector<Ref<SceneNode>> soldierStandPoints;
    float deployDelay = 0;
    float secondsBetweenSoldiers = 0;
};
