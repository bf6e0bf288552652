#include "game/battle/flow/hud/crosshair_controller.h"

DEFINE_TYPE(CrosshairController) {}
