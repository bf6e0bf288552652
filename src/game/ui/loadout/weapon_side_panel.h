#pragma once

#include "game/core/singleton.h"

namespace UI::MainScreen::MainUI {

/// Shows the gun that the selected mission will be fought with.
class WeaponSidePanel : public Singleton<WeaponSidePanel> {
    DECLARE_TYPE(WeaponSidePanel, Singleton<WeaponSidePanel>);

public:
    void GetWeaponImageByLevelIndex(int32_t /*index*/) {}
};

}  // namespace UI::MainScreen::MainUI
