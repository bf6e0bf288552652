/*
 * Looks up a named descendant and then the wanted widget on it, checking both steps, so a panel
 * without that widget is left as it is; it also formats time spans as clock text.
 */
#include "game/ui/framework/ui_helper.h"

#include "engine/base/log.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace UIHelper {

Ref<Text> FindTextField(Ref<SceneNode> parent, std::string_view fieldName) {
    const auto node = parent->FindDescendant(fieldName);
    return node ? node->Get<Text>() : nullptr;
}

void FindAndSetTextField(Ref<SceneNode> parent, std::string_view fieldName, std::string value) {
    if (const auto field = FindTextField(parent, fieldName)) {
        field->SetText(std::move(value));
    } else {
        Log::Info("{} has no text {}", parent->Name(), fieldName);
    }
}

void FindAndSetSlider(Ref<SceneNode> parent, std::string_view fieldName, int32_t currentValue, int32_t minValue,
                      int32_t maxValue) {
    const auto node = parent->FindDescendant(fieldName);
    if (const auto slider = node ? node->Get<Slider>() : nullptr) {
        slider->SetRange(static_cast<float>(minValue), static_cast<float>(maxValue));
        slider->SetValue(static_cast<float>(currentValue));
    }
}

std::string ClockText(TimeSpan span) {
    // The larger of the span and its negation is its absolute value: minus 90 seconds becomes 90
    // and prints "00:01:30", and 25 hours print "01:00:00".
    const TimeSpan length = std::max(span, -span);
    return fmt::format("{:02}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
}

}  // namespace UIHelper
