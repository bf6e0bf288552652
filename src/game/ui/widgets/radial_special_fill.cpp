/*
 * Maps a percent onto the stretch between two fill amounts: from 0.25 to 0.75, 0.5 gives 0.5.
 */
#include "game/ui/widgets/radial_special_fill.h"

#include "engine/ui/image.h"

DEFINE_TYPE(RadialSpecialFill) {
    FIELD(startValue);
    FIELD(endValue);
    FIELD(fillImage).Required();
}

void RadialSpecialFill::UpdateFill(float percent) {
    fillImage->fillAmount = LerpUnclamped(startValue, endValue, percent);
}
