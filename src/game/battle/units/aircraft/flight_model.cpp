/*
 * Moves the plane's rigid body from its controls in each physics step. Push sets the forces and
 * Turn the spin, and both fade with the square of the forward speed, so a slow plane has little
 * lift and hardly answers the stick.
 */
#include "game/battle/units/aircraft/flight_model.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace {
/// How quickly the plane takes up the turn that its controls ask for, per second.
constexpr float Responsiveness = 4;
}  // namespace

DEFINE_TYPE(FlightModel) {
    type.Needs<RigidBody>();
    FIELD(maxEnginePower);
    FIELD(drag);
    FIELD(grip);
    FIELD(airBrakeFactor);
    FIELD(flyingSpeed);
    FIELD(rollRate);
    FIELD(pitchRate);
    FIELD(yawRate);
    FIELD(bankedTurnRate);
    FIELD(levelling);
}

void FlightModel::OnCreate() { body = Get<RigidBody>(); }

// Flying backwards counts as 0, so it gives no airflow.
float FlightModel::ForwardSpeed() const { return std::max(Dot(body->velocity, Node()->Forward()), 0.0f); }

float FlightModel::Altitude() const {
    const auto ground = Physics::Raycast(Node()->Position(), Vec3::Down, Physics::Far, LayerMask::Of({"Default"}));
    // With no ground below, the height is infinite and so passes any finite height limit.
    return ground ? ground->distance : INFINITY;
}

void FlightModel::OnPhysicsStep() {
    // At half of flyingSpeed the airflow is 0.25; from flyingSpeed on it stays at 1.
    const float speedShare = Clamp01(ForwardSpeed() / flyingSpeed);
    Push(speedShare * speedShare);
    Turn(speedShare * speedShare);
}

void FlightModel::Push(float airflow) {
    const Vec3 ahead = Project(body->velocity, Node()->Forward());
    const Vec3 thrust = Node()->Forward() * (maxEnginePower * Clamp01(controls.throttle));
    // At full airflow the lift cancels gravity exactly.
    const Vec3 lift = body->useGravity ? -Physics::Gravity * airflow : Vec3::Zero;
    // Drag slows the motion along the nose, while grip kills the sideways slip, so the path
    // follows the nose.
    const Vec3 resistance =
        ahead * (drag * (controls.airBrakes ? airBrakeFactor : 1)) + (body->velocity - ahead) * (grip * airflow);
    body->AddForce(thrust + lift - resistance, RigidBody::ForceMode::Acceleration);
}

void FlightModel::Turn(float airflow) {
    const auto rate = [this](float stick, float fullRate, float angle) {
        // Only a stick at exactly 0 levels the plane. Yaw passes an angle of 0, so it has nothing
        // to level.
        return stick == 0 ? -angle * levelling : Clamp(stick, -1.0f, 1.0f) * fullRate;
    };
    const float roll = RollAngle();
    const Vec3 levelRight = Cross(Vec3::Up, Node()->Forward()).Normalized();
    const float turn = rate(controls.yaw, yawRate, 0) + std::sin(roll * DegreesToRadians) * bankedTurnRate;
    const Vec3 wanted = levelRight * rate(controls.pitch, pitchRate, PitchAngle()) + Vec3::Up * turn -
                        Node()->Forward() * rate(controls.roll, rollRate, roll);
    // With a step of 0.02 seconds, each step closes 0.08 of the gap to the wanted spin.
    body->angularVelocity =
        Lerp(body->angularVelocity, wanted * (DegreesToRadians * airflow), Responsiveness * Time::Delta());
}
