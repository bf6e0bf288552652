/*
 * Registers a component without fields: its presence is all it tells.
 */
#include "game/battle/units/bosses/boss_tag.h"

DEFINE_TYPE(BossTag) {}
