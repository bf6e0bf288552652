#pragma once

/// Adds up the time that this thread spends inside the graphics driver: every OpenGL call that the engine makes, and
/// the window's buffer swap.
namespace GlStopwatch {
/// From then on the calls are timed; safe before or after the first call.
void Start();
double Seconds();
}  // namespace GlStopwatch
