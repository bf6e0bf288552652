#pragma once

#include "game/battle/units/routes/route_based_enemy_controller.h"

class AxisLimitedRotationModule;
class RigidBody;
class RouteForceMovementModule;

/// The base of the route followers that are pushed along by forces, and so drift wide of their nodes.
class ForceDrivenVehicle : public RouteBasedEnemyController {
    DECLARE_TYPE(ForceDrivenVehicle, RouteBasedEnemyController);

public:
    /// Sets the top speed.
    void ChangeSpeed(float speed);
    /// Brakes to a stop; the multiplier stays on `slowDownSpeed` for good.
    void StartSlowDown(float slowDownSpeedMultiplier);
    static Vec3 ClosestPointOnLine(Vec3 vA, Vec3 vB, Vec3 vPoint);

protected:
    ForceDrivenVehicle() = default;
    void OnCreate() override;
    void OnFrame() override;
    /// Measured along the leg, so that a vehicle that passes beside its node still arrives.
    bool HasArrived() const override;
    void ObeyNode(Route& node) override;
    void KeepUpright();
    void SteerWheels();

    Ref<AxisLimitedRotationModule> _alrm;
    Ref<RigidBody> _rb;
    Ref<RouteForceMovementModule> _rfmm;
    /// The node reached last.
    Ref<Route> _oldRoute;
    bool _isSlowingDown = false;

private:
    void SlowDown();

    std::vector<Ref<AxisLimitedRotationModule>> wheelRotationModules;
    /// The top speed lost each second while braking.
    float slowDownSpeed = 0;
};
