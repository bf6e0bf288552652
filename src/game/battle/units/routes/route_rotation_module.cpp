/*
 * Turns a node from the rotation it had when the target was set to the one that faces the target,
 * and then rests until the next target.
 */
#include "game/battle/units/routes/route_rotation_module.h"

DEFINE_TYPE(RouteRotationModule) {
    FIELD(RotateSpeed);
    FIELD(staysLevel);
}

void RouteRotationModule::ChangeTarget(Vec3 point) {
    if (std::exchange(ignoreNextTarget, false)) return;
    _paused = false;
    _counter = 0;
    _oldQuarternion = Node()->WorldRotation();
    targetPosition = point;
    const Vec3 offset = point - Node()->Position();
    const Vec3 direction = (staysLevel ? offset.WithY(0) : offset).Normalized();
    // A target at the node's own position gives no direction, so the earlier goal stays.
    if (direction != Vec3::Zero) _targetQuaternion = Rotation::Look(direction);
    angleDivider = Angle(_oldQuarternion, _targetQuaternion);
}

void RouteRotationModule::OnFrame() {
    if (_paused) return;
    const float turned = _counter * RotateSpeed;
    // With 22.5 degrees turned of 45, t is 0.5. A first frame with no angle to turn would
    // otherwise divide 0 by 0.
    const float t = turned > 0 ? std::min(turned / angleDivider, 1.0f) : 0;
    Node()->SetWorldRotation(Slerp(_oldQuarternion, _targetQuaternion, t));
    _paused = t == 1;
    _counter = _paused ? 0 : _counter + Time::Delta();
}
