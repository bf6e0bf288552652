#pragma once

#include "engine/scene/component.h"

class RigidBody;

/// Flies its body as an aeroplane: thrust along the nose, lift and drag from the airspeed, and turns by banking.
class FlightModel : public Component {
    DECLARE_TYPE(FlightModel, Component);

public:
    static constexpr float CruisingThrottle = 0.5f;

    /// The stick runs from -1 to 1: rolling and yawing to the right, and pitching down, are positive.
    struct Controls {
        float roll = 0, pitch = 0, yaw = 0;
        float throttle = CruisingThrottle;
        bool airBrakes = false;
    };

    /// The controls stay as they are set.
    void Move(Controls newControls) { controls = newControls; }
    float ForwardSpeed() const;
    /// Infinite with no ground below.
    float Altitude() const;
    /// In degrees, with the signs of the controls.
    float RollAngle() const { return -DeltaAngle(0, Node()->EulerAngles().z); }
    float PitchAngle() const { return DeltaAngle(0, Node()->EulerAngles().x); }

    /// With the default drag this is also the cruising speed, in metres a second.
    float maxEnginePower = 40;

private:
    void OnCreate() override;
    void OnEnable() override { controls = {}; }
    void OnPhysicsStep() override;
    void Push(float airflow);
    void Turn(float airflow);

    /// The shares of the speed along the nose, and across it, that the air takes each second.
    float drag = 0.5f;
    float grip = 3;
    float airBrakeFactor = 3;
    /// From this speed on, the wings carry the whole weight and the controls have their full effect.
    float flyingSpeed = 15;
    /// Degrees a second at full stick, and for the turn at a vertical bank.
    float rollRate = 90;
    float pitchRate = 35;
    float yawRate = 8;
    float bankedTurnRate = 40;
    /// The share of its roll and pitch that it sheds each second with the stick let go.
    float levelling = 0.3f;

    Controls controls;
    Ref<RigidBody> body;
};
