#pragma once

#include "engine/scene/scene_node.h"

/// What the pointer has to do with the interface in this frame.
namespace Pointer {
/// Over a control or a solid panel; never while the cursor is locked.
bool IsOverInterface();
/// The nodes whose handlers a press would reach, and has reached.
Ref<SceneNode> Hovered();
Ref<SceneNode> Pressed();
}  // namespace Pointer
