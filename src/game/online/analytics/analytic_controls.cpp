#include "game/online/analytics/analytic_controls.h"

DEFINE_TYPE(AnalyticButton) {
    FIELD(notClickable);
    OPERATION(ActiveClickable);
}

void AnalyticButton::OnPointerClick(const PointerEvent& event) {
    if (!notClickable) Button::OnPointerClick(event);
}

DEFINE_TYPE(AnalyticToggle) { FIELD(OnClick); }

void AnalyticToggle::OnPointerClick(const PointerEvent& event) {
    if (!IsUsable()) return;
    Toggle::OnPointerClick(event);
    OnClick.Raise();
}
