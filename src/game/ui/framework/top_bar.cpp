#include "game/ui/framework/top_bar.h"

DEFINE_TYPE(TopBar) {}
