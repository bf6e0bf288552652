#include "game/battle/flow/hud/floating_text_manager.h"

DEFINE_TYPE(FloatingTextManager) {}
