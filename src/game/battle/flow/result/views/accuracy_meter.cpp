/*
 * Drives the dial's fill and needle from one fraction.
 */
#include "game/battle/flow/result/views/accuracy_meter.h"

#include "game/ui/widgets/radial_special_fill.h"

DEFINE_TYPE(AccuracyMeter) {
    FIELD(fillBar).Required();
    FIELD(meterArrow).Required();
    FIELD(minArrowAngle);
    FIELD(maxArrowAngle);
}

void AccuracyMeter::UpdateMeter(float percentage) {
    fillBar->UpdateFill(percentage);
    // With angles of 90 and -90, a fraction of 0.25 turns the needle to 45.
    meterArrow->SetLocalEulerAngles({0, 0, Lerp(minArrowAngle, maxArrowAngle, percentage)});
}
