#pragma once

#include "engine/base/vector.h"

class CameraView;
union SDL_Event;

// These register for the life of the process, so call them from a static initialiser.
//
// A pass starts with its target bound, premultiplied blending on, and face culling and depth writes off. It may leave
// any state behind, apart from the scissor and stencil tests. Targets have no stencil.

/// Draws over the finished frame, whose size it is given in pixels; there is no depth test.
bool AddOverlayPass(void (*pass)(Vec2 size));
/// Draws into each camera's view after the world, against its depth.
bool AddWorldPass(void (*pass)(const CameraView& view));
/// Hears every event of the window, before the frame that follows it.
bool AddWindowListener(void (*listener)(const SDL_Event& event));

void RunOverlayPasses(Vec2 size);
void RunWorldPasses(const CameraView& view);
void TellWindowListeners(const SDL_Event& event);
