/*
 * Registers the main menu panel's one field, the mission details node.
 */
#include "game/ui/framework/menu_panel.h"

namespace UI {
DEFINE_TYPE(MenuPanel) { FIELD(MissionDetailsMenu); }
}  // namespace UI
