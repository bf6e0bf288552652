/*
 * Follows a route with a vehicle driven by a force module, and can brake it to a standstill. Each
 * frame first checks for arrival, where the base class picks the next node, and then applies the
 * braking. Speed is governed through the force module's maxSpeed alone until the stop, when the
 * body itself is frozen.
 */
#include "game/battle/units/routes/force_driven_vehicle.h"

#include "engine/physics/rigid_body.h"
#include "game/battle/units/routes/axis_limited_rotation_module.h"
#include "game/battle/units/routes/route.h"
#include "game/battle/units/routes/route_force_movement_module.h"

namespace {
constexpr float ArrivalRadius = 0.5f;
constexpr float WheelTurnSeconds = 4;
}  // namespace

DEFINE_TYPE(ForceDrivenVehicle) {
    type.Needs<RigidBody>();
    type.Needs<RouteForceMovementModule>();
    FIELD(wheelRotationModules);
    FIELD(slowDownSpeed);
    OPERATION(ChangeSpeed);
    OPERATION(StartSlowDown);
}

void ForceDrivenVehicle::OnCreate() {
    _alrm = Get<AxisLimitedRotationModule>();
    _rb = Get<RigidBody>();
    _rfmm = Get<RouteForceMovementModule>();
    // Must precede the base OnCreate, which passes targetPos on to the modules.
    SetRoute(currentRoute);
    RouteBasedEnemyController::OnCreate();
}

void ForceDrivenVehicle::OnFrame() {
    CheckRoute();
    if (_isSlowingDown) SlowDown();
}

Vec3 ForceDrivenVehicle::ClosestPointOnLine(Vec3 vA, Vec3 vB, Vec3 vPoint) {
    const Vec3 direction = (vB - vA).Normalized();
    const float along = Dot(vPoint - vA, direction);
    // Clamped to the ends, so a point beyond vB gives vB and one behind vA gives vA.
    return along >= Distance(vA, vB) ? vB : vA + direction * std::max(along, 0.0f);
}

bool ForceDrivenVehicle::HasArrived() const {
    const Vec3 position = Node()->Position();
    // On a leg of 10 m, a vehicle 9.7 m along and 3 m to the side has arrived, as only the 0.3 m
    // counts. Before the first node is reached there is no leg, and the plain distance decides.
    const Vec3 onLeg = _oldRoute ? ClosestPointOnLine(_oldRoute->Node()->Position(), targetPos, position) : position;
    return Distance(onLeg, targetPos) < ArrivalRadius;
}

void ForceDrivenVehicle::ObeyNode(Route& node) { _oldRoute = &node; }

void ForceDrivenVehicle::KeepUpright() { Node()->SetEulerAngles(Node()->EulerAngles().WithZ(0)); }

void ForceDrivenVehicle::SteerWheels() {
    for (const auto& wheel : wheelRotationModules) wheel->TurnTowardsWithTime(targetPos, WheelTurnSeconds);
}

void ForceDrivenVehicle::ChangeSpeed(float speed) { _rfmm->maxSpeed = std::max(speed, 0.0f); }

void ForceDrivenVehicle::StartSlowDown(float slowDownSpeedMultiplier) {
    // Repeated calls compound: two with a multiplier of 2 brake four times as hard.
    slowDownSpeed *= slowDownSpeedMultiplier;
    _isSlowingDown = true;
}

void ForceDrivenVehicle::SlowDown() {
    _rfmm->maxSpeed -= Time::Delta() * slowDownSpeed;
    if (_rfmm->maxSpeed >= 0) return;
    _rfmm->SetEnabled(false);
    _isSlowingDown = false;
    // Kinematic and without velocity, the body no longer coasts or reacts to pushes.
    _rb->isKinematic = true;
    _rb->velocity = Vec3::Zero;
}
