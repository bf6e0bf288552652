#pragma once

#include "engine/base/rotation.h"
#include "game/core/settings/common_settings.h"

class Canvas;

namespace Player {

/// Turns touch, joystick or mouse input into the pitch and yaw of a gun, within its limits.
class WeaponAim {
public:
    /// `range` is the whole yaw (x) and pitch (y) that the gun may cover around the rest angles.
    void SetLimits(float restPitch, float restYaw, Vec2 range);
    /// Makes this local rotation the one that the next turn starts from.
    void StartFrom(Rotation rotation);
    /// The gun's local rotation for this frame. Touches and the joystick slow down by `zoomMultiplier` while zoomed in.
    Rotation Turn(Rotation current, bool zoomedIn, bool holdYaw);
    float DegreesPerMousePixel() const;
    /// Degrees to the right (x) and up (y) for one frame of this deflection of the joystick.
    static Vec2 JoystickTurn(Vec2 deflection, float speed);
    void ResetCounterDrag() { _counterDrag = Vec2::Zero; }

    ControlMode _currentControlMode = ControlMode::Mouse;
    float sensitivity = 1;
    float zoomMultiplier = 1;
    /// Touches further right, or that begin on a control of this canvas, do not aim.
    int32_t maxXdragPos = 0;
    Ref<Canvas> canvasToAvoid;
    bool _counterDragEnabled = false;
    float _counterDragPower = 1;
    float _counterDragFallOffSpeed = 1;

private:
    // Each gives degrees to the right (x) and up (y).
    Vec2 Pan(float speed);
    Vec2 CounterDrag(float speed);
    Vec2 Joystick(float speed) const;
    Vec2 Mouse(float speed) const;

    float _rotationYaxisMin = -180, _rotationYaxisMax = 180;
    float _rotationXaxisMin = -90, _rotationXaxisMax = 90;
    float lastRotX = 0, lastRotY = 0;
    Rotation oldWeaponRot;
    Vec2 _counterDrag;
    bool cantDrag = false;
};

}  // namespace Player
