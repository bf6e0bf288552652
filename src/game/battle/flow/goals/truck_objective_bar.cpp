/*
 * Moves a slider and a marker together along one fraction, until the way is done or while the bar
 * is not frozen.
 */
#include "game/battle/flow/goals/truck_objective_bar.h"

#include "engine/ui/controls/slider.h"

DEFINE_TYPE(TruckObjectiveBar) {
    FIELD(movingImage).Required();
    FIELD(startPosition).Required();
    FIELD(endPosition).Required();
    FIELD(slider).Required();
    FIELD(sliderStartValue);
    OPERATION(UpdateToValue);
    OPERATION(FreezeBar);
    OPERATION(UnFreezeBar);
}

void TruckObjectiveBar::OnStart() { Show(0); }

void TruckObjectiveBar::UpdateToValue(float t) {
    if (_interpolationCompleted || frozen) return;
    // Set after the check above, so the call that reaches 1 is still drawn and later ones are
    // ignored.
    _interpolationCompleted = t >= 1;
    // With a sliderStartValue of 0.2, halfway gives 0.6.
    Show(Lerp(sliderStartValue, 1.0f, t));
}

void TruckObjectiveBar::Show(float fraction) {
    slider->SetValue(fraction);
    movingImage->SetPosition(Lerp(startPosition->Position(), endPosition->Position(), fraction));
}
