#pragma once

#include "engine/ui/controls/selectable.h"

/// A number between two bounds. Without a handle it is a bar, which only shows its value.
class Slider : public Selectable, public DragHandler {
    DECLARE_TYPE(Slider, Selectable);

public:
    float Value() const { return value; }
    /// Clamps, ignores NaN, and raises onChanged when the value changes.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    /// The value as a share of the range.
    float Fraction() const { return InverseLerp(min, max, value); }
    void SetFraction(float fraction) { SetValue(Lerp(min, max, fraction)); }

    float Min() const { return min; }
    float Max() const { return max; }
    /// These clamp the value again.
    void SetMin(float newMin) { SetRange(newMin, max); }
    void SetMax(float newMax) { SetRange(min, newMax); }
    void SetRange(float newMin, float newMax);

    Binding<float> onChanged;
    bool wholeNumbers = false;
    /// Stretches from the start of its parent to the value.
    Ref<UiRect> fill;

private:
    void OnCreate() override { SetValueSilently(value); }
    void OnFieldWritten(const Field&) override { SetValueSilently(value); }
    bool TakesPointer() const override { return static_cast<bool>(handle); }
    bool TakesDrags() const override { return TakesPointer(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float value = 0;
    float min = 0;
    float max = 1;
    bool vertical = false;
    /// Travels along its parent.
    Ref<UiRect> handle;
};
