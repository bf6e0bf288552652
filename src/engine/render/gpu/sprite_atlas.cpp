/*
 * Computes the sprite texture by asking, for every pixel, how far its point lies inside the
 * outline of a shape. That distance becomes a soft cover, which is stored as alpha over white or
 * grey so that a sprite's own colour can tint it. The number of a SpriteShape is also its cell,
 * here and in Place, so the two must stay in step.
 */
#include "engine/render/gpu/sprite_atlas.h"

#include "engine/render/gpu/draw_list.h"

namespace {

constexpr float Crisp = 0.03f;

/// 1 well inside an edge, falling to 0 at it.
float Within(float distanceInside, float softness) { return SmoothStep(0, 1, distanceInside / softness); }

Color Covering(float cover) { return Color::White.WithAlpha(cover); }

/// A cluster of balls, each darker towards its rim.
Color Puff(Vec2 point) {
    // x and y are the centre of a ball, z its radius.
    constexpr Vec3 Balls[] = {
        {0, 0, 0.78f}, {0.34f, 0.22f, 0.58f}, {-0.4f, 0.24f, 0.5f}, {-0.12f, -0.36f, 0.58f}, {0.48f, -0.3f, 0.36f}};
    float inside = 0;
    for (const Vec3 ball : Balls) inside = std::max(inside, ball.z - Distance(point, ball.XY()));
    // Cover is full from 0.26 inside, while the shade goes on brightening until 0.5, which leaves
    // a darker rim.
    return Covering(Within(inside, 0.26f)).Shaded(0.84f + 0.16f * Within(inside, 0.5f));
}

Color Star(Vec2 point) {
    constexpr int32_t Points = 7;
    // Runs from 0 to 7 around the circle: the whole part picks a point of the star, the fraction a
    // place across it.
    const float turn = (std::atan2(point.y, point.x) / (2 * Pi) + 0.5f) * Points;
    // The cosine varies the tips between 0.47 and 0.97, so they stay inside the cell.
    const float tip = 0.72f + 0.25f * std::cos(std::floor(turn) * 2.4f);
    // Reach is 0.3 between two points and the full tip at a fraction of 0.5. At 0.25 the square
    // gives only a quarter of the way, which makes the sides curve inwards.
    const float reach = Lerp(0.3f, tip, std::pow(1 - std::abs(Repeat(turn, 1) * 2 - 1), 2.0f));
    return Covering(Within(reach - point.Length(), 0.16f));
}

Color ShapeAt(SpriteShape shape, Vec2 point) {
    const float inside = 0.97f - point.Length();
    switch (shape) {
        case SpriteShape::Puff: return Puff(point);
        case SpriteShape::Glow: return Covering(std::pow(Clamp01(inside), 2.0f));
        case SpriteShape::Star: return Star(point);
        case SpriteShape::Streak: return Covering(Within(inside, 0.55f));
        case SpriteShape::Ring: return Covering(Within(inside, Crisp) * Within(0.14f - inside, 0.12f));
        case SpriteShape::Disc: return Covering(Within(inside, Crisp));
        case SpriteShape::Chip:
            // The least of the distances to four straight edges is the distance inside the shape
            // they enclose.
            return Covering(Within(std::min({0.55f + point.y, 0.6f - point.x - point.y * 0.3f,
                                             0.7f + point.x - point.y * 0.5f, 0.7f - point.y}),
                                   Crisp))
                .Shaded(point.x > point.y * 0.4f ? 0.75f : 1);
        case SpriteShape::Arrow:
            return Covering(
                Within(std::min(0.4f - std::abs(point.x) - point.y * 0.43f, 0.45f + point.y + std::abs(point.x) * 0.5f),
                       Crisp));
    }
    return Color::Clear;
}

}  // namespace

std::vector<std::array<uint8_t, 4>> SpriteAtlas::Pixels() {
    // Takes the middle of a pixel: 0 gives about -0.992 and 127 gives 0.992, and 128 starts the
    // next cell.
    const auto coordinate = [](int32_t pixel) { return (pixel % CellSize + 0.5f) * 2 / CellSize - 1; };
    std::vector<std::array<uint8_t, 4>> pixels;
    for (int32_t y = 0; y < CellSize; ++y) {
        for (int32_t x = 0; x < CellSize * Shapes; ++x) {
            const Color color = ShapeAt(static_cast<SpriteShape>(x / CellSize), {coordinate(x), coordinate(y)});
            pixels.push_back(ToBytes(color.Shaded(color.a)));
        }
    }
    return pixels;
}
