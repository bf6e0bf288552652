#include "game/devtools/test/auto_player_manager.h"

DEFINE_TYPE(AutoPlayerManager) {}
