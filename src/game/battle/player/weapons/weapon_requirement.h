#pragma once

#include <cstdint>
#include <memory>

namespace Game::Levels {
struct Level;
}
namespace UI::MainScreen::Armory {
struct Loadout;
}

/// Keeps a starter gun that was never upgraded out of the levels that it cannot win.
class WeaponRequirement {
public:
    static bool IsWeaponAllowed(int32_t levelIndex);
    static std::shared_ptr<UI::MainScreen::Armory::Loadout> LevelToLoadout(const Game::Levels::Level& level);
};
