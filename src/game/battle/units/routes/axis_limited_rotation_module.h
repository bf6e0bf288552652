#pragma once

#include "game/core/logged_behaviour.h"

/// Eases its node into a rotation about the chosen axes only, as a turret or a barrel turns.
class AxisLimitedRotationModule : public LoggedBehaviour {
    DECLARE_TYPE(AxisLimitedRotationModule, LoggedBehaviour);

public:
    void TurnTowardsWithTime(Vec3 point, float seconds) { TurnTowardsWithTime(Facing(point), seconds); }
    void TurnTowardsWithSpeed(Vec3 point, float speed) { TurnTowardsWithSpeed(Facing(point), speed); }
    void TurnTowardsWithTime(Rotation quat, float seconds);
    void TurnTowardsWithSpeed(Rotation quat, float speed);

private:
    void OnFrame() override;
    Rotation Facing(Vec3 point) const;

    bool x = false, y = false, z = false;
    bool _paused = true;
    Rotation _targetQuaternion;
    float _timeNeeded = 0;
    float _counter = 0;
};
