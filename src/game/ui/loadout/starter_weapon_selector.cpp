#include "game/ui/loadout/starter_weapon_selector.h"

namespace UI::MainScreen::Popups {
DEFINE_TYPE(StarterWeaponSelector) {}
}  // namespace UI::MainScreen::Popups
