#include "game/ui/map/weapon_too_weak.h"

#include "engine/ui/controls/button.h"

DEFINE_TYPE(WeaponTooWeak) { FIELD(continueButton).Required(); }
