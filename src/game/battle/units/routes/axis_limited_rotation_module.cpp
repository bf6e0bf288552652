/*
 * Turns a node towards a target rotation over a set time, then pauses until the next order. Each
 * order restarts the clock and replaces the target.
 */
#include "game/battle/units/routes/axis_limited_rotation_module.h"

DEFINE_TYPE(AxisLimitedRotationModule) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
}

Rotation AxisLimitedRotationModule::Facing(Vec3 point) const {
    return point == Node()->Position() ? _targetQuaternion : Rotation::Look(point - Node()->Position());
}

void AxisLimitedRotationModule::TurnTowardsWithTime(Rotation quat, float seconds) {
    _counter = 0;
    _paused = false;
    _targetQuaternion = quat;
    _timeNeeded = seconds;
}

void AxisLimitedRotationModule::TurnTowardsWithSpeed(Rotation quat, float speed) {
    TurnTowardsWithTime(quat, Angle(Node()->WorldRotation(), quat) / speed);
}

void AxisLimitedRotationModule::OnFrame() {
    if (_paused) return;
    _counter += Time::Delta();
    const float progress = _counter / _timeNeeded;
    const Vec3 now = Node()->EulerAngles();
    // The blend starts from the present rotation, not the first one, so the turn runs ahead of the
    // clock: steps of a quarter and then a half leave 0.75 * 0.5, or 0.375, of the way.
    const Vec3 next = Slerp(Node()->WorldRotation(), _targetQuaternion, progress).EulerAngles();
    Node()->SetEulerAngles({x ? next.x : now.x, y ? next.y : now.y, z ? next.z : now.z});
    _paused = progress > 1;
}
