#pragma once

#include "game/core/singleton.h"

namespace Player::WeaponSystem {

/// The weapon hub of the weapon-test scene.
class WeaponTestManager : public Singleton<WeaponTestManager> {
    DECLARE_TYPE(WeaponTestManager, Singleton<WeaponTestManager>);

public:
    bool IsWeaponOnReload = false;
};

}  // namespace Player::WeaponSystem
