#pragma once

#include <string_view>

#include "engine/scene/scenes.h"
#include "game/battle/units/damageable.h"

/// A sturdy box straight ahead of the firing position that anything may hurt, from a round to a bomb.
constexpr std::string_view ShootingMark = R"(
- name: ShootingMark
  position: [0, 0, 16]
  use: props/Explosive
  with: {model: props/Barrel, size: [12, 6, 1], health: 100000000, damage: 0}
)";

inline float ShootingMarkHP() { return Scenes::FindNode("ShootingMark")->Get<Damageable>()->CurrentHP(); }
