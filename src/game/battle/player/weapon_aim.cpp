/*
 * Turns one frame of finger, joystick or mouse input into a gun's local rotation. Turn reads the
 * input chosen by _currentControlMode, adds its degrees to the rotation it is given, refuses an
 * axis that would leave the limits, and blends the result with the rotation it returned before.
 * The last accepted angles and that rotation carry over between calls, and StartFrom replaces them
 * all. Pan and CounterDrag also share _counterDrag, so their order within Turn matters.
 */
#include "game/battle/player/weapon_aim.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/controls/joystick.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/core/extensions.h"

namespace Player {

using Utilities::Extensions::Remap;

namespace {

constexpr float MouseDegrees = 3;
/// The share of each frame's turn that is held back.
constexpr float Smoothing = 0.5f;
constexpr float PanDegrees = 12;
constexpr float PanYawBias = 1.6f;
constexpr float CounterDragDegrees = 3;
constexpr float JoystickDivisor = 2.4f;

/// A range of the joystick's deflection, and the speeds that it maps to.
struct Band {
    float from, to, slowest, fastest;
};
// Ordered from the highest band down, because JoystickTurn takes the first whose `from` is not
// above the deflection. The last starts at 0, so the search finds a band even for a joystick at
// rest.
constexpr Band JoystickBands[] = {{0.6f, 1, 50, 75}, {0.3f, 0.6f, 25, 45}, {0, 0.3f, 4, 20}};

float WithinOr(float angle, float min, float max, float fallback) {
    // Euler angles may come as 350 where the limits say -10, so the angle is made signed before
    // the comparison. An angle exactly on a limit counts as outside.
    const float signedAngle = DeltaAngle(0, angle);
    return signedAngle > min && signedAngle < max ? signedAngle : fallback;
}

}  // namespace

void WeaponAim::SetLimits(float restPitch, float restYaw, Vec2 range) {
    // A rest yaw of 10 with a range of 60 allows yaws between -20 and 40.
    _rotationYaxisMin = restYaw - range.x / 2;
    _rotationYaxisMax = restYaw + range.x / 2;
    _rotationXaxisMin = restPitch - range.y / 2;
    _rotationXaxisMax = restPitch + range.y / 2;
}

void WeaponAim::StartFrom(Rotation rotation) {
    const Vec3 angles = rotation.EulerAngles();
    lastRotX = DeltaAngle(0, angles.x);
    lastRotY = DeltaAngle(0, angles.y);
    oldWeaponRot = rotation;
}

Rotation WeaponAim::Turn(Rotation current, bool zoomedIn, bool holdYaw) {
    // A finger slows down while zoomed in; the mouse keeps its speed, as a hand steadies itself on a magnified view.
    const float touchSpeed = zoomedIn ? sensitivity / zoomMultiplier : sensitivity;
    Vec2 turn;
    switch (_currentControlMode) {
        case ControlMode::MobilePan:
            turn = Pan(touchSpeed);
            turn += CounterDrag(touchSpeed);
            break;
        case ControlMode::MobileJoystick: turn = Joystick(touchSpeed); break;
        case ControlMode::Mouse: turn = Mouse(sensitivity); break;
    }

    const Vec3 angles = current.EulerAngles();
    // Pitch grows downwards while turn.y points up, hence the minus. Each axis falls back to its
    // own last accepted angle, so a gun stopped at one limit can still move along the other axis.
    lastRotX = WithinOr(angles.x - turn.y, _rotationXaxisMin, _rotationXaxisMax, lastRotX);
    lastRotY = WithinOr(angles.y + (holdYaw ? 0 : turn.x), _rotationYaxisMin, _rotationYaxisMax, lastRotY);
    // Only the returned rotation is smoothed; lastRotX and lastRotY keep the full target. Roll is
    // dropped.
    oldWeaponRot = Slerp(Rotation::Euler(lastRotX, lastRotY, 0), oldWeaponRot, Smoothing);
    return oldWeaponRot;
}

float WeaponAim::DegreesPerMousePixel() const {
    // Mirrors Mouse and the blend in Turn, so a change to either belongs here too. The last factor
    // is the share of a turn that is applied in its own frame.
    return Input::AxisPerPixelPerSecond * MouseDegrees * sensitivity * (1 - Smoothing);
}

Vec2 WeaponAim::Pan(float speed) {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) return {};
    // With several fingers down, only the leftmost one aims.
    const Touch& touch = *std::ranges::min_element(touches, {}, [](const Touch& each) { return each.position.x; });
    if (touch.position.x > static_cast<float>(maxXdragPos)) {
        // The refusal sticks: a finger that strays too far right stays refused after coming back,
        // until a touch begins within the allowed area.
        cantDrag = true;
    } else if (touch.phase == TouchPhase::Began) {
        cantDrag = canvasToAvoid && Utilities::Extensions::IsPointerOverUIObject(canvasToAvoid, touch.position);
    }
    if (cantDrag || touch.phase != TouchPhase::Moved) return {};

    const Vec2 inches = Screen::Size() / Screen::Dpi();
    const Vec2 delta{touch.delta.x / inches.x * PanYawBias, touch.delta.y / inches.y};
    // Kept before the aspect correction and the speed are applied, as CounterDrag applies the
    // speed itself.
    _counterDrag = delta * _counterDragPower / 10;
    // The y factor undoes the division by the height, so both axes end up relative to the width.
    // On a screen of 10 by 5 inches, 20 pixels each way give a delta of 3.2 and 4, and the 4
    // becomes 2.
    return delta * Vec2{1, inches.y / inches.x} * Time::UnscaledDelta() * speed * PanDegrees;
}

Vec2 WeaponAim::CounterDrag(float speed) {
    if (!_counterDragEnabled) return {};
    // The pull back shrinks per call, not per second: a fall-off of 2 takes 4 to 2, then 1. Values
    // below 1 count as 1, so it cannot grow.
    _counterDrag = _counterDrag / std::max(_counterDragFallOffSpeed, 1.0f);
    return -_counterDrag * Time::UnscaledDelta() * speed * CounterDragDegrees;
}

Vec2 WeaponAim::Joystick(float speed) const {
    const auto hud = UI::CombatPanel::Instance();
    if (!hud || !hud->joystick) return {};
    return JoystickTurn({hud->joystick->Horizontal(), hud->joystick->Vertical()}, speed);
}

Vec2 WeaponAim::JoystickTurn(Vec2 deflection, float speed) {
    const float larger = std::max(std::abs(deflection.x), std::abs(deflection.y));
    // The larger axis picks the band for both, so a diagonal push is not split between two bands.
    const Band& band = *std::ranges::find_if(JoystickBands, [larger](const Band& each) { return larger >= each.from; });
    const auto rate = [&band](float axis) {
        // Multiplying by the axis restores its sign and scales the speed again: 0.8 maps to 62.5
        // in the top band, which gives a rate of 50.
        return Remap(std::abs(axis), band.from, band.to, band.slowest, band.fastest) * axis;
    };
    // The physics step, though this runs every frame, as the tuning of the speeds expects.
    return Vec2{rate(deflection.x), rate(deflection.y)} * speed * Time::PhysicsStep / JoystickDivisor;
}

Vec2 WeaponAim::Mouse(float speed) const { return Input::MouseAxes() * Time::UnscaledDelta() * speed * MouseDegrees; }

}  // namespace Player
