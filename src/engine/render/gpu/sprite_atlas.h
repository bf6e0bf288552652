#pragma once

#include "engine/render/effects/emitter.h"

/// One row of cells that holds every SpriteShape, computed rather than loaded.
namespace SpriteAtlas {
inline constexpr int32_t Shapes = 8;
inline constexpr int32_t CellSize = 128;

/// The texture coordinates of a point of a shape, which spans -1 to 1.
constexpr Vec2 Place(SpriteShape shape, Vec2 point) {
    return {(static_cast<float>(shape) + point.x / 2 + 0.5f) / Shapes, point.y / 2 + 0.5f};
}
/// Premultiplied RGBA.
std::vector<std::array<uint8_t, 4>> Pixels();
}  // namespace SpriteAtlas
