/*
 * Registers the component without any fields or operations to bind.
 */
#include "game/ui/armory/armory_weapon.h"

DEFINE_TYPE(UI::MainScreen::Armory::ArmoryWeapon) {}
