#pragma once

#include "engine/scene/component.h"
#include "game/battle/player/heroes/hero.h"
#include "game/economy/unlocks/unlock_manager.h"

class Animator;
class Button;
class Camera;
class Image;
class Slider;
class Text;
class UiRect;

namespace UI::MainScreen::Armory {

using Game::Cards::UnlockManager;
using Game::Inventory::InventoryTuple;
using Player::HeroSystem::Hero;
using Player::WeaponSystem::WeaponItemSystem::WeaponItem;

/// A name without any of these characters, as statistics and screen views spell it.
inline std::string Without(std::string name, std::string_view characters) {
    std::erase_if(name, [&](char character) { return characters.find(character) != characters.npos; });
    return name;
}

/// Counts from 1, as the player does.
inline int32_t LevelNumberOf(const WeaponItem& weapon) {
    return static_cast<int32_t>(UnlockManager::Instance()->GetWeaponUnlockUpgradeState(weapon)->UpgradeLevel) + 1;
}

}  // namespace UI::MainScreen::Armory
