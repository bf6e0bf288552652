#include "game/online/inbox/in_box_manager.h"

DEFINE_TYPE(InBoxManager) {}
