#include "game/devtools/range/armory_range_manager.h"

DEFINE_TYPE(ArmoryRangeManager) {}
