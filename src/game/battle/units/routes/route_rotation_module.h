#pragma once

#include "engine/scene/component.h"

/// Turns its node towards a point at a steady rate.
class RouteRotationModule : public Component {
    DECLARE_TYPE(RouteRotationModule, Component);

public:
    void ChangeTarget(Vec3 point);
    void IgnoreNextTarget() { ignoreNextTarget = true; }
    Vec3 TargetPosition() const { return targetPosition; }

    /// Degrees a second.
    float RotateSpeed = 0;

private:
    void OnFrame() override;

    /// Soldiers stay upright, however high or low their target is.
    bool staysLevel = false;
    bool _paused = true;
    Rotation _targetQuaternion;
    Rotation _oldQuarternion;
    bool ignoreNextTarget = false;
    Vec3 targetPosition;
    float _counter = 0;
    float angleDivider = 0;
};
