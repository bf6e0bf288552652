#pragma once

#include "engine/animation/tween.h"

class Collider;

/// What the crashes of all kinds of plane have in common.
namespace Crash {

inline constexpr float NoseDownDelay = 0.5f;

/// Whether touching it brings a plane down: projectiles and units do not.
bool IsScenery(Ref<Collider> collider);
/// Turns the plane about its own axes over a second, on top of any other turning.
Tween NoseDown(Ref<SceneNode> plane, Vec3 degrees);

}  // namespace Crash
