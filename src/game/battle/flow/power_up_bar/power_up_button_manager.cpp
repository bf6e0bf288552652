#include "game/battle/flow/power_up_bar/power_up_button_manager.h"

DEFINE_TYPE(PowerUpButtonManager) {}
