/*
 * Turns boxes, pictures and glyphs into clipped triangles in a UiMesh. Begin comes first for each
 * node: it sets the surface, the pixel scale and whether the node is at rest, and drops earlier
 * limits. Box, Quad and Glyph then build polygons in the node's space, and Emit clips and
 * transforms each one before adding it to the mesh. The polygons must be convex, as the mesh
 * splits them into fans.
 */
#include "engine/ui/paint/painter.h"

namespace {

constexpr float AtlasTexel = 1.0f / GlyphAtlas::Side;
// Shapes without a picture sample this spot of the atlas, so it must hold full coverage for their
// colour to come out unchanged.
constexpr Vec2 SolidTexel{2 * AtlasTexel, 2 * AtlasTexel};

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t), Lerp(a.shine, b.shine, t)};
}

/// A glyph that is turning or growing is drawn from one of a few sizes, so that animation does not fill the atlas.
float CoarseSize(float pixels) {
    constexpr float StepsPerDoubling = 4;
    // Rounds up to the next quarter of a doubling, so 20 becomes about 22.6 and the glyph is
    // shrunk rather than magnified.
    return std::exp2(std::ceil(std::log2(std::max(pixels, 1.0f)) * StepsPerDoubling) / StepsPerDoubling);
}

}  // namespace

void Painter::Begin(const Surface& next) {
    constexpr float Tolerance = 1e-4f;
    surface = next;
    // One region without sides limits nothing, whereas an empty list would make Emit paint
    // nothing.
    limits.assign(1, {});
    pixelsPerUnit = 1;
    atRest = false;
    if (!surface.screenScale) return;

    Affine& pose = surface.toWorld;
    pose.right.z = pose.up.z = pose.origin.z = 0;
    // The lower bound keeps Pixel and Snap from dividing by zero when a node is scaled to nothing.
    pixelsPerUnit = std::max({pose.right.Length(), pose.up.Length(), Tolerance});
    const float scale = *surface.screenScale;
    atRest = Distance(pose.right, Vec3::Right * scale) + Distance(pose.up, Vec3::Up * scale) < Tolerance;
}

Vec2 Painter::Snap(Vec2 point) const {
    if (!atRest) return point;
    const Vec2 origin = surface.toWorld.origin.XY();
    // Rounding includes the origin: with origin 10.3 and 2 pixels to a unit, 5 lies at 20.3,
    // rounds to 20 and returns as 4.85.
    const Vec2 pixel = origin + point * pixelsPerUnit;
    return (Vec2{std::round(pixel.x), std::round(pixel.y)} - origin) / pixelsPerUnit;
}

UiVertex Painter::Corner(Vec2 point, const Brush& brush, float opacity) const {
    constexpr float BandHalfWidth = 0.15f;
    constexpr float BandSlant = 0.3f;
    const Vec2 at = brush.area.FractionOf(point);
    const Color shaded = brush.color * Lerp(Color::White, brush.shade, brush.shadeSideways ? at.x : 1 - at.y);
    UiVertex corner{{point.x, point.y, 0},
                    brush.picture ? at : SolidTexel,
                    surface.tint.Apply(shaded.WithAlpha(shaded.a * opacity))};
    if (brush.shineLocation > 0) {
        const float band = LerpUnclamped(-BandHalfWidth, 1 + BandHalfWidth, brush.shineLocation);
        // Distance from the band's centre in half widths. It stays unclamped because it is blended
        // linearly across each triangle, and clamped corners would bend the band.
        corner.shine = (LerpUnclamped(at.x, 1 - at.y, BandSlant) - band) / BandHalfWidth;
    }
    return corner;
}

int Painter::CornerSteps(const BoxShape& shape, float outermostInset) const {
    constexpr int MostSteps = 24;
    if (shape.chamfer) return 1;
    const float radiusPixels = (shape.UsableRadius() - std::min(outermostInset, 0.0f)) * pixelsPerUnit;
    // A radius of 16 pixels gets 5 steps, and one of 400 reaches the cap of 24.
    return radiusPixels < 1 ? 0 : std::min(MostSteps, CeilToInt(std::sqrt(radiusPixels) * 1.2f));
}

void Painter::Box(const BoxShape& shape, const Brush& brush, std::initializer_list<Contour> contours) {
    if (shape.area.Width() <= 0 || shape.area.Height() <= 0 || brush.color.a <= 0) return;
    // One step count for every contour gives rings of equal length, which pair up point by point
    // below. It is taken from the first contour, so there must be at least one.
    const int steps = CornerSteps(shape, contours.begin()->inset);
    std::vector<UiVertex> outer;
    std::vector<UiVertex> inner;
    for (const Contour& contour : contours) {
        outer.swap(inner);
        inner.clear();
        for (const Vec2 point : shape.Outline(contour.inset, steps))
            inner.push_back(Corner(point, brush, contour.opacity));
        for (size_t i = 0; i < outer.size(); ++i) {
            const size_t next = (i + 1) % outer.size();
            Emit(std::array{outer[i], outer[next], inner[next], inner[i]}, brush.picture);
        }
    }
    if (std::prev(contours.end())->opacity > 0) Emit(inner, brush.picture);
}

void Painter::Quad(Rect area, Rect source, const Brush& brush) {
    constexpr Vec2 Fractions[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::array<UiVertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = Corner(area.PointAt(Fractions[i]), brush, 1);
        quad[i].uv = source.PointAt(Fractions[i]);
    }
    Emit(quad, brush.picture);
}

void Painter::Glyph(const GlyphStyle& style, Vec2 pen, const Brush& brush) {
    constexpr float LargestGlyphPixels = 400;
    const float wanted = style.size * pixelsPerUnit;
    const float pixels = std::min(atRest ? wanted : CoarseSize(wanted), LargestGlyphPixels);
    const float texel = style.size / pixels;
    const auto steps = [](float length) { return RoundToInt(length * GlyphAtlas::StepsPerPixel); };
    const Vec2 origin = Snap(pen);
    // Sizes are keyed in whole steps, so nearly equal ones share an atlas entry. The last value is
    // the sideways shift that snapping took away, which is 0 unless the node is at rest.
    const AtlasGlyph glyph = atlas.Find(
        {style.font, style.glyph, steps(pixels), steps(style.outline / texel), steps((pen.x - origin.x) / texel)});
    if (glyph.width == 0) return;

    // One clear texel all round lets a turned glyph fade out at its edges.
    const Vec2 size{glyph.width + 2.0f, glyph.height + 2.0f};
    const Vec2 corner = origin + Vec2{glyph.left - 1.0f, glyph.top + 1 - size.y} * texel;
    const Vec2 source{glyph.x - 1.0f, glyph.y - 1.0f};
    // The lower corner takes the greater atlas row, as those rows run downwards. The fractions are
    // of the atlas, so the brush must have no picture.
    Quad({corner, corner + size * texel},
         {(source + Vec2{0, size.y}) * AtlasTexel, (source + Vec2{size.x, 0}) * AtlasTexel}, brush);
}

void Painter::Emit(std::span<const UiVertex> polygon, Picture* picture) {
    for (const ConvexRegion& limit : limits) {
        // Each region starts again from the whole polygon. Limits lie in the node's space and the
        // surface's clip in the world's, so the transform has to fall between the two.
        corners.assign(polygon.begin(), polygon.end());
        Clip(limit);
        for (UiVertex& corner : corners) corner.position = surface.toWorld.Point(corner.position);
        Clip(surface.clip);
        mesh.AddConvex(corners, picture);
    }
}

void Painter::Clip(std::span<const HalfSpace> region) {
    for (const HalfSpace& side : region) {
        clipped.clear();
        for (size_t i = 0; i < corners.size(); ++i) {
            const UiVertex& from = corners[i];
            const UiVertex& to = corners[(i + 1) % corners.size()];
            const float fromDepth = side.Depth(from.position);
            const float toDepth = side.Depth(to.position);
            if (fromDepth >= 0) clipped.push_back(from);
            // An edge that crosses the plane gains a corner there: depths of 3 and -1 cut it at t
            // = 3 / 4. The depths lie on different sides, so the divisor is never zero.
            if ((fromDepth >= 0) != (toDepth >= 0))
                clipped.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
        corners.swap(clipped);
    }
}
