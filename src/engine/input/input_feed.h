#pragma once

#include <string>

#include "engine/base/vector.h"
#include "engine/input/key.h"

/// How the window, a playtest or a test plays. Input shows it from the next frame on, in order; a press and its release
/// never share a frame.
namespace InputFeed {
/// Puts a free pointer at a pixel, without moving the mouse axes.
void PlacePointer(Vec2 position);
/// The hand moves by this many pixels, with y up; the pointer follows, also while it is captured and hidden.
void MoveMouse(Vec2 pixels);
void SetButton(MouseButton button, bool down);
/// A button goes down or up with a free pointer at a pixel: a click as a window reports it.
void SetButtonAt(MouseButton button, bool down, Vec2 position);
void SetKey(Key key, bool down);
void TurnWheel(float notches);
void Type(std::string text);
/// Whether all that was fed has reached the game.
bool IsDrained();
}  // namespace InputFeed
