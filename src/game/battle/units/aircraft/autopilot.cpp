/*
 * Turns the direction to a wandering aim point into stick input for the FlightModel, anew in each
 * physics step.
 */
#include "game/battle/units/aircraft/autopilot.h"

#include "engine/base/random.h"
#include "game/battle/units/aircraft/flight_model.h"

DEFINE_TYPE(Autopilot) {
    type.Needs<FlightModel>();
    FIELD(target);
    FIELD(maxClimbAngle);
    FIELD(maxRollAngle);
    FIELD(bankPerDegree);
    FIELD(sensitivity);
    FIELD(speedEffect);
    FIELD(wanderDistance);
    FIELD(wanderSpeed);
    FIELD(takeOffHeight);
}

void Autopilot::OnCreate() {
    model = Get<FlightModel>();
    wanderSeed = Random::Range(0.0f, 100.0f);
}

Vec3 Autopilot::AimPoint() const {
    // Stretches noise between 0 and 1 to between -1 and 1, so a wanderDistance of 8 shifts the
    // point up to 8 metres either way.
    const float side = 2 * SmoothNoise(Time::SinceSceneLoad() * wanderSpeed, wanderSeed) - 1;
    return target->Position() + Cross(Vec3::Up, Node()->Forward()) * (side * wanderDistance);
}

void Autopilot::OnPhysicsStep() {
    if (!target) return model->Move({.throttle = 0});
    // Once set it stays set, so a later dip below the height doesn't stop the banking.
    hasTakenOff = hasTakenOff || model->Altitude() > takeOffHeight;

    const Vec3 wanted = Rotation::Look(AimPoint() - Node()->Position()).EulerAngles();
    const float toTheRight = DeltaAngle(Node()->EulerAngles().y, wanted.y);
    const float pitch = Clamp(DeltaAngle(0, wanted.x), -maxClimbAngle, maxClimbAngle);
    // A target 10 degrees to the right asks for 20 degrees of bank; one at 30 would ask for 60 and
    // is held at 55.
    const float roll = hasTakenOff ? Clamp(toTheRight * bankPerDegree, -maxRollAngle, maxRollAngle) : 0;

    const float gain = sensitivity * (1 + model->ForwardSpeed() * speedEffect);
    model->Move({.roll = (roll - model->RollAngle()) * gain,
                 .pitch = (pitch - model->PitchAngle()) * gain,
                 .yaw = toTheRight * gain});
}
