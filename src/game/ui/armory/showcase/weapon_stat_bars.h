#pragma once

#include "game/ui/armory/armory_names.h"

namespace UI::MainScreen::Armory {

/// The four bars that compare a weapon with the others of its type; any of them may be left out.
struct WeaponStatBars {
    DECLARE_RECORD(WeaponStatBars);

    /// Longer is better. Secondary weapons differ only in damage, so their other bars stay as they are.
    void Show(const Player::WeaponSystem::WeaponStatTemplate& stats, WeaponItem::WeaponType type) const;

    Ref<Slider> damageSlider, fireRateSlider, recoilSlider, magSizeSlider;
};

}  // namespace UI::MainScreen::Armory
