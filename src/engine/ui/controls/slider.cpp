/*
 * Keeps a number within its bounds and sets the anchors of the fill and the handle to match.
 * Drags, range changes and written fields all meet in SetValueSilently, and SetValue adds the
 * event on top.
 */
#include "engine/ui/controls/slider.h"

DEFINE_TYPE(Slider) {
    type.CreationOrder(-1000);
    FIELD(value);
    FIELD(min);
    FIELD(max);
    FIELD(wholeNumbers);
    FIELD(vertical);
    FIELD(fill);
    FIELD(handle);
    FIELD(onChanged);
    OPERATION(SetValue);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compares the clamped result, so pushing beyond an end already reached raises nothing.
    if (value != before) onChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    if (std::isnan(newValue)) return;
    // Clamps last, so the bounds hold after rounding: with a max of 2.5, 2.7 becomes 3 and then
    // 2.5.
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
    const float reach = Fraction();
    if (fill) fill->SetAnchors(Vec2::Zero, vertical ? Vec2{1, reach} : Vec2{reach, 1});
    const Vec2 spot = vertical ? Vec2{0.5f, reach} : Vec2{reach, 0.5f};
    if (handle) handle->SetAnchors(spot, spot);
}

void Slider::SetRange(float newMin, float newMax) {
    if (std::isnan(newMin) || std::isnan(newMax)) return;
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<UiRect> track = UiRect::Of(handle->Node()->Parent());
    const std::optional<Vec2> point = track->ScreenToLocal(event.position);
    if (!point || !IsUsable()) return;
    const Vec2 fraction = track->LocalRect().FractionOf(*point);
    SetFraction(vertical ? fraction.y : fraction.x);
}
