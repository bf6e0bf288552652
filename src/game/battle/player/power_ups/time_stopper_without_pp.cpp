/*
 * Switches the image on its own node, if there is one.
 */
#include "game/battle/player/power_ups/time_stopper_without_pp.h"

#include "engine/ui/image.h"

DEFINE_TYPE(TimeStopperWithoutPP) {}

void TimeStopperWithoutPP::Show(bool shown) {
    if (const auto tint = Get<Image>()) tint->SetEnabled(shown);
}
