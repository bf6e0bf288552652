#pragma once

#include "engine/scene/component.h"

namespace UI::MainScreen::Popups {

/// The popup in which a new player picks a first machine gun.
class StarterWeaponSelector : public Component {
    DECLARE_TYPE(StarterWeaponSelector, Component);

public:
    void ListStarterWeapons() {}
};

}  // namespace UI::MainScreen::Popups
