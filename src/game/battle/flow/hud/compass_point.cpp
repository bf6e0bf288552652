#include "game/battle/flow/hud/compass_point.h"

DEFINE_TYPE(CompassPoint) {}
