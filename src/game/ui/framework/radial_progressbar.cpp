/*
 * Registers the ring's value, which is kept as given, without clamping.
 */
#include "game/ui/framework/radial_progressbar.h"

DEFINE_TYPE(RadialProgressbar) { FIELD(currentValue); }
