#include "game/economy/shop/move_collectable_curreny_manager.h"

DEFINE_TYPE(MoveCollectableCurrenyManager) {}
