#include "game/ui/armory/armory_ui.h"

DEFINE_TYPE(UI::MainScreen::Armory::ArmoryUI) {}
