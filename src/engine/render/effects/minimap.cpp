/*
 * Draws a round map from sprites on a disc of radius 1, with the centre node in the middle and its
 * heading up. Place turns world positions into map positions, and Submit stacks face, rings,
 * markers and the player's arrow in that order.
 */
#include "engine/render/effects/minimap.h"

#include "engine/render/gpu/draw_list.h"
#include "engine/render/picture.h"

namespace {

constexpr Color Face = Color::Bytes(24, 30, 22, 190);
constexpr Color Lines = Color::Bytes(226, 222, 200, 110);
constexpr Color PlayerColor = Color::Bytes(240, 176, 52);
constexpr float MarkerSize = 0.2f;
constexpr float Rim = 0.86f;

}  // namespace

DEFINE_TYPE(MinimapMarker) {
    FIELD(shown);
    FIELD(color);
    FIELD(sprite);
}

DEFINE_TYPE(Minimap) {
    FIELD(player);
    FIELD(range);
    FIELD(target).Required();
}

Vec2 Minimap::Place(Vec3 point) const {
    const Rotation heading = Rotation::Look(Center()->Forward().WithY(0));
    // Height is dropped, and the inverse heading turns what lies ahead to the top. With a range of
    // 400, a point 100 ahead lands at (0, 0.25), and one 800 ahead at (0, 1).
    const Vec3 offset = ClampLength(heading.Inverse() * (point - Center()->Position()).WithY(0) / range, 1);
    return {offset.x, offset.z};
}

void Minimap::Submit(DrawList& list) const {
    float depth = 2;
    const auto add = [&](SpriteShape shape, Color color, Vec2 place, float size, float bearing) {
        const Rotation turn = Rotation::Euler(0, 0, -bearing);
        // Each sprite lies slightly nearer than the one before, so the order of the calls decides
        // what covers what.
        depth *= 0.999f;
        list.AddSprite({shape, color, 1}, {place.x, place.y, depth}, turn * Vec3::Right * (size / 2),
                       turn * Vec3::Up * (size / 2));
    };
    // Sizes are diameters, so 2 fills the disc and 1 makes a ring at half its radius.
    add(SpriteShape::Disc, Face, {}, 2, 0);
    add(SpriteShape::Ring, Lines, {}, 2, 0);
    add(SpriteShape::Ring, Lines, {}, 1, 0);
    for (const Ref<MinimapMarker>& marker : MinimapMarker::Running()) {
        const SceneNode& node = *marker->Node();
        const float bearing = node.EulerAngles().y - Center()->EulerAngles().y;
        // Rim pulls markers inwards: one at the edge sits at 0.86 and reaches 0.1 further, which
        // stays within the disc.
        if (marker->shown) add(marker->sprite, marker->color, Place(node.Position()) * Rim, MarkerSize, bearing);
    }
    // Needs no bearing, because the map itself turns with the centre.
    add(SpriteShape::Arrow, PlayerColor, {}, MarkerSize, 0);
}
