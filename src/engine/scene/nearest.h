#pragma once

#include "engine/scene/scene_node.h"

/// The object that content or a playtest means by a type's name alone: the nearest such component to `from`, else any
/// in the running scenes, active ones first, else the one asset of that type. Empty when there is none.
Owner NearestOfType(const Type& type, Ref<SceneNode> from = {});
