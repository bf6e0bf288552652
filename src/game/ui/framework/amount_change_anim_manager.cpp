#include "game/ui/framework/amount_change_anim_manager.h"

DEFINE_TYPE(AmountChangeAnimManager) {}
