/*
 * Maps a value to its share of the range from minimum to maximum, then uses that share both as the
 * image's fill and as the place in the gradient.
 */
#include "game/ui/widgets/radial_progressbar.h"

#include "engine/ui/image.h"

DEFINE_TYPE(RadialProgressbar) {
    type.Needs<Image>();
    FIELD(minimumValue);
    FIELD(maximumValue);
    FIELD(currentValue);
    FIELD(color);
}

void RadialProgressbar::SetProgress(float value) {
    currentValue = value;
    const auto image = Get<Image>();
    image->fillAmount = InverseLerp(minimumValue, maximumValue, value);
    image->SetColor(color.Evaluate(image->fillAmount));
}
