#pragma once

#include "engine/base/date_time.h"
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

/// Hours, minutes and seconds as "01:02:03", without days or sign.
std::string ClockText(TimeSpan span);

}  // namespace UIHelper
