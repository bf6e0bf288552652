/*
 * Colours one ground triangle by cutting it into flat patches and adds them to a mesh. It starts
 * as a single patch in the base colour; features in plan order, then height bands, split and tint
 * the patches, so later paint covers earlier. Every cut goes through PaintWithin, which keeps what
 * lies below zero for all its limits. Cut points lie on the triangle's own edges and plane, so
 * painting never changes the ground's shape.
 */
#include "engine/render/land/ground_painter.h"

#include "engine/base/random.h"
#include "engine/render/mesh.h"

namespace {

constexpr float FacetVariation = 0.022f;
/// As shares of a road's half width.
constexpr float RutInside = 0.28f, RutOutside = 0.58f;
constexpr float MottleSoftness = 0.12f;

Vec2 Level(Vec3 point) { return {point.x, point.z}; }

// Points within the same unit square get the same stream, so colours repeat from run to run.
RandomStream StreamAt(Vec2 point) {
    return RandomStream(static_cast<uint64_t>(FloorToInt(point.x)) * 7919 +
                        static_cast<uint64_t>(FloorToInt(point.y)) * 104729);
}

Color BaseColor(const GroundPlan& plan, const GroundGrid::Triangle& triangle) {
    const std::vector<PaletteColor>& colors = plan.patchwork.colors;
    if (triangle.ring == 0 || colors.empty()) return plan.color.value;
    Vec2 field = (triangle.cellCenter - plan.center) / plan.patchwork.size;
    // Fields are 1.5 wide and 1 deep in units of the patchwork's size, and each row is shifted by
    // half a unit, like bricks. An offset of (1.25, 1.75) units gives x (1.25 + 0.5) / 1.5, or
    // about 1.17: field 1 of row 1.
    field.x = (field.x + std::floor(field.y) / 2) / 1.5f;
    return colors[StreamAt(field).Range(0, Count(colors))].value;
}

/// The parts of a face where the limit holds, and where it does not.
std::pair<Face, Face> Split(const Face& face, const std::function<float(Vec3)>& limit) {
    Face inside, outside;
    // Starting from the last corner includes the edge that closes the polygon.
    Vec3 last = face.back();
    float lastValue = limit(last);
    for (const Vec3 corner : face) {
        const float value = limit(corner);
        if ((value < 0) != (lastValue < 0)) {
            // The crossing goes to both parts, so they meet without a gap. Values of -1 and 3
            // cross a quarter of the way along. The divisor cannot be zero, as exactly one of the
            // values is negative.
            outside.push_back(inside.emplace_back(Lerp(last, corner, lastValue / (lastValue - value))));
        }
        (value < 0 ? inside : outside).push_back(corner);
        last = corner;
        lastValue = value;
    }
    return {inside, outside};
}

}  // namespace

void GroundPainter::Paint(const GroundPlan& plan, const GroundGrid::Triangle& triangle, Mesh& into) {
    const auto& [a, b, c] = triangle.corners;
    GroundPainter painter;
    painter.patches = {{{a, b, c}, BaseColor(plan, triangle)}};
    // Middle and reach describe a circle around the triangle seen from above, used to skip what
    // cannot touch it.
    painter.middle = Level(a + b + c) / 3;
    for (const Vec3 corner : triangle.corners)
        painter.reach = std::max(painter.reach, Distance(Level(corner), painter.middle));

    for (const GroundFeature& feature : plan.features) {
        if (feature.color) painter.PaintFeature(feature);
    }
    for (const GroundBand& band : plan.bands) {
        // Paints heights that are under `below` and over `above`: with 5 and 2, a height of 3
        // gives -2 and -1 and is painted.
        painter.PaintWithin({[&](Vec3 p) { return p.y - band.below; }, [&](Vec3 p) { return band.above - p.y; }},
                            band.color.value);
    }
    // One shade for all patches of the triangle, so it still reads as a single facet. The factor
    // 10 makes the seed change every tenth of a unit.
    const float shade = 1 + StreamAt(painter.middle * 10).Range(-FacetVariation, FacetVariation);
    for (const Patch& patch : painter.patches) into.AddFace(patch.face, {patch.color.Shaded(shade)});
}

void GroundPainter::PaintFeature(const GroundFeature& feature) {
    const float distance = feature.DistanceTo(middle);
    if (feature.mottle > 0) {
        // Mottle tints whole patches without cutting. Noise equal to the share gives a cover of
        // 0.5, and 0.06 below it gives 0.75.
        const float cover = InverseLerp(MottleSoftness, -MottleSoftness, distance / feature.mottle);
        const Color color = feature.color->value;
        for (Patch& patch : patches) patch.color = Lerp(patch.color, color, cover * color.a);
    } else if (distance > reach) {
        return;
    } else if (!feature.points.IsEmpty()) {
        PaintLine(feature);
    } else if (feature.size) {
        PaintRectangle(feature);
    } else {
        PaintWithin({[&](Vec3 p) { return feature.DistanceTo(Level(p)); }}, feature.color->value);
    }
}

// Lanes are measured in half widths: with a radius of 3, the ruts run from 0.84 to 1.74 on either
// side. They come after the surface, to lie on top of it.
void GroundPainter::PaintLine(const GroundFeature& line) {
    const auto paintLane = [&](float from, float to, Color color) {
        const auto across = [&](Vec3 p) { return line.points.SignedDistance(Level(p)) / line.radius; };
        PaintWithin({[&](Vec3 p) { return from - across(p); }, [&](Vec3 p) { return across(p) - to; }}, color);
    };
    paintLane(-1, 1, line.color->value);
    if (!line.ruts) return;
    paintLane(-RutOutside, -RutInside, line.ruts->value);
    paintLane(RutInside, RutOutside, line.ruts->value);
}

void GroundPainter::PaintRectangle(const GroundFeature& rectangle) {
    const Vec2 half = *rectangle.size / 2;
    const auto paintStrip = [&](float left, float right, Color color) {
        const auto local = [&](Vec3 p) { return rectangle.Inside(Level(p)); };
        PaintWithin({[&](Vec3 p) { return left - local(p).x; }, [&](Vec3 p) { return local(p).x - right; },
                     [&](Vec3 p) { return -half.y - local(p).y; }, [&](Vec3 p) { return local(p).y - half.y; }},
                    color);
    };
    paintStrip(-half.x, half.x, rectangle.color->value);
    // A width of zero would keep the loop below from advancing.
    if (!rectangle.stripes || rectangle.stripes->width <= 0) return;
    const float width = rectangle.stripes->width;
    const float here = rectangle.Inside(middle).x;
    // Stripes alternate with gaps of the same width: a rectangle 20 wide with width 2 gets them
    // from -8, -4, 0 and 4.
    for (float left = width - half.x; left + width < half.x; left += 2 * width) {
        if (std::abs(left - here) < reach + width) paintStrip(left, left + width, rectangle.stripes->color.value);
    }
}

// Passes each patch through the limits in turn. What falls outside a limit keeps its colour, and
// what remains after the last is blended by the new colour's alpha.
void GroundPainter::PaintWithin(const std::vector<Limit>& limits, Color color) {
    std::vector<Patch> painted;
    for (const Patch& patch : patches) {
        const size_t before = painted.size();
        Face covered = patch.face;
        for (size_t i = 0; i < limits.size() && !covered.empty(); ++i) {
            auto [inside, outside] = Split(covered, limits[i]);
            if (!outside.empty()) painted.push_back({std::move(outside), patch.color});
            covered = std::move(inside);
        }
        // Nothing was covered, so the cuts are dropped and the patch stays whole.
        if (covered.empty()) painted.resize(before);
        painted.push_back(covered.empty() ? patch : Patch{covered, Lerp(patch.color, color, color.a)});
    }
    patches = std::move(painted);
}
