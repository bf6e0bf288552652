#include "game/ui/map/mission_details_panel.h"

DEFINE_TYPE(MissionDetailsPanel) {}
