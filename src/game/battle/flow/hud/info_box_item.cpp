#include "game/battle/flow/hud/info_box_item.h"

DEFINE_TYPE(InfoBoxItem) {}
