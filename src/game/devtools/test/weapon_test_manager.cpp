#include "game/devtools/test/weapon_test_manager.h"

namespace Player::WeaponSystem {

DEFINE_TYPE(WeaponTestManager) {}

}  // namespace Player::WeaponSystem
