#include "game/battle/flow/hud/weapon_ui.h"

DEFINE_TYPE(WeaponUI) {}
