#include "game/ui/loadout/weapon_side_panel.h"

DEFINE_TYPE(UI::MainScreen::MainUI::WeaponSidePanel) {}
