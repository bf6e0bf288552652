#pragma once

#include "engine/scene/scene_node.h"

class Text;

/// Finds a panel's widgets by name, at any depth.
namespace UIHelper {

/// Empty when the node or its text is missing.
Ref<Text> FindTextField(Ref<SceneNode> parent, std::string_view fieldName);
/// These skip a widget that is not there.
void FindAndSetTextField(Ref<SceneNode> parent, std::string_view fieldName, std::string value);
void FindAndSetSlider(Ref<SceneNode> parent, std::string_view fieldName, int32_t currentValue, int32_t minValue,
                      int32_t maxValue);

}  // namespace UIHelper
