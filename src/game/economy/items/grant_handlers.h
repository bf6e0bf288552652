#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/battle/player/weapons/weapon_item.h"

/// What the handler names that items carry stand for: whole weapons, energy and perks.
namespace GrantHandlers {

enum class Set { General, Shop };
using Handler = void (*)();

/// Null when that set has no handler of this name.
Handler Find(std::string_view name, Set set);

/// Gives and equips the weapon of that file at level 1 to 3; one that is already higher keeps its level. Saves.
void GainWeapon(const std::string& name, int32_t level,
                Player::WeaponSystem::WeaponItemSystem::WeaponItem::WeaponType type);

}  // namespace GrantHandlers
