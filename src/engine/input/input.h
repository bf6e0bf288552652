#pragma once

#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/input/screen.h"

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, in pixels.
struct Touch {
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

/// What the player does in this frame. Pressed and Released are true for one frame each.
namespace Input {
/// The mouse axis of a hand that moves the mouse one pixel a second.
inline constexpr float AxisPerPixelPerSecond = 0.1f / 60;

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
bool WasAnyKeyPressed();
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);

/// Always true on a desktop.
bool HasMouse();
Vec2 PointerPosition();
Vec2 PointerDelta();
/// The mouse's speed, with y up: times the frame time it gives the same turn at any frame rate. Zero while something
/// on screen waits for a click.
Vec2 MouseAxes();
/// How far the hand moved the mouse in this frame, in pixels with y up, whether or not the pointer is free.
Vec2 MouseMovement();
/// In notches, positive away from the player.
float Wheel();
/// UTF-8, with '\b' for each backspace.
const std::string& TypedText();

/// A free pointer with its left button down is touch 0.
const std::vector<Touch>& Touches();

/// Asks for a hidden pointer that cannot leave the window. Escape and the end of the scene withdraw the request.
void SetCursorLocked(bool locked);
/// Asked for, and not suspended by a FreesPointer.
bool IsCursorLocked();
/// True while a FreesPointer is running: clicks are meant for a panel, and not for the gun.
bool IsPointerAwaited();
}  // namespace Input
