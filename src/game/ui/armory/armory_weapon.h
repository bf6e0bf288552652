#pragma once

#include "engine/scene/component.h"

namespace UI::MainScreen::Armory {

/// The card of one weapon.
class ArmoryWeapon : public Component {
    DECLARE_TYPE(ArmoryWeapon, Component);

public:
    void SelectCard(const std::string& /*weaponCardName*/) {}
};

}  // namespace UI::MainScreen::Armory
