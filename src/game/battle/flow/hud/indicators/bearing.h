#pragma once

#include "engine/scene/scene_node.h"

/// Degrees from where `observer` faces to a point, seen from above; positive is to the right.
float Bearing(Ref<SceneNode> observer, Vec3 point);
/// The same from the player's gun; nothing while there is none.
std::optional<float> BearingFromWeapon(Vec3 point);
