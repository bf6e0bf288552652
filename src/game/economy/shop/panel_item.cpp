#include "game/economy/shop/panel_item.h"

DEFINE_TYPE(PanelItem) {}
