/*
 * Builds the faces of each kind of solid about its own centre. FacesOf picks the builder; most
 * kinds become a stack of rings that Loft joins, and AddFace drops what has collapsed, which lets
 * tips, missing bevels and wedges go through the same code as full solids. The winding of the
 * rings decides which side of a face is its front, so builders bring their input into order first,
 * and Transform restores the winding after a mirroring.
 */
#include "engine/render/models/shape_faces.h"

#include "engine/render/models/model_shape.h"

// Every solid is lofted along y through rings of equal length, which run anticlockwise in the (x, z) plane.

namespace {

using Ring = std::vector<Vec3>;
using Polygon = std::vector<Vec2>;

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0, 0), (1, 0), (0,
// 1) gives 1.
float Turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Removes corners that repeat their neighbour, including the last against the first. A quad at a
// cone's tip becomes a triangle, and a quad between two coinciding rings vanishes. The comparison
// is exact, so builders must make such corners equal to the bit.
void AddFace(std::vector<Face>& faces, Face face) {
    face.erase(std::unique(face.begin(), face.end()), face.end());
    if (face.size() > 1 && face.front() == face.back()) face.pop_back();
    if (face.size() >= 3) faces.push_back(std::move(face));
}

// Rings must be listed from low to high for the fronts to face outwards.
std::vector<Face> Loft(const std::vector<Ring>& rings, bool capped) {
    std::vector<Face> faces;
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring& low = rings[level - 1];
        const Ring& high = rings[level];
        for (size_t i = 0; i < low.size(); ++i) {
            const size_t next = (i + 1) % low.size();
            AddFace(faces, {low[i], high[i], high[next], low[next]});
        }
    }
    if (capped) {
        AddFace(faces, rings.front());
        // Seen from above, the top cap must wind the other way from the bottom one, so its ring is
        // read backwards.
        AddFace(faces, {rings.back().rbegin(), rings.back().rend()});
    }
    return faces;
}

// With 4 sides the corners are at 135, 225, 315 and 45 degrees, so the side between the last and
// the first faces +z.
Ring Circle(float radius, float y, int32_t sides) {
    Ring ring;
    for (int32_t i = 0; i < sides; ++i) {
        // Half a step round, so that a side rather than a corner faces forward.
        const float angle = Pi / 2 + 2 * Pi * (i + 0.5f) / sides;
        ring.push_back({radius * std::cos(angle), y, radius * std::sin(angle)});
    }
    return ring;
}

std::vector<Face> Lathe(Polygon profile, int32_t sides, bool open) {
    // A closed profile may be written in either direction. An open one keeps its order, since that
    // decides which side of the surface is the front.
    if (!open && profile.front().y > profile.back().y) std::ranges::reverse(profile);
    std::vector<Ring> rings;
    for (const Vec2 point : profile) rings.push_back(Circle(point.x, point.y, sides));
    return Loft(rings, !open);
}

// Takes half extents and returns eight corners even for a cut of 0, where they coincide in pairs,
// so that rings with and without a cut can be lofted together.
Ring CutRectangle(float x, float z, float cut, float y) {
    return {{x, y, cut - z},  {x, y, z - cut},  {x - cut, y, z},  {cut - x, y, z},
            {-x, y, z - cut}, {-x, y, cut - z}, {cut - x, y, -z}, {x - cut, y, -z}};
}

std::vector<Face> Box(Vec3 size, Vec2 taper, Vec2 lean, float bevel) {
    const Vec3 half = size / 2;
    // A larger bevel would make the rings cross over.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // For a cube of side 2 with a bevel of 0.25, the rings lie at y = -1, -0.75, 0.75 and 1, and
    // the outer two reach 0.75 sideways instead of 1.
    std::vector<Ring> rings{
        CutRectangle(half.x - bevel, half.z - bevel, 0, -half.y), CutRectangle(half.x, half.z, bevel, bevel - half.y),
        CutRectangle(half.x, half.z, bevel, half.y - bevel), CutRectangle(half.x - bevel, half.z - bevel, 0, half.y)};
    for (Ring& ring : rings) {
        for (Vec3& point : ring) {
            const float height = InverseLerp(-half.y, half.y, point.y);
            // The foot stays put and the top takes the full effect: with a taper of 0.5 and a lean
            // of 1, a top corner at x = 1 moves to 1.5.
            point.x = point.x * Lerp(1, taper.x, height) + lean.x * height;
            point.z = point.z * Lerp(1, taper.y, height) + lean.y * height;
        }
    }
    return Loft(rings, true);
}

/// Splits an anticlockwise polygon, which may be concave, by clipping its ears.
std::vector<std::array<size_t, 3>> Triangulate(const Polygon& polygon) {
    std::vector<size_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<size_t, 3>> triangles;
    // `misses` counts the corners refused in a row. A full round without an ear ends the loop, so
    // an outline that crosses itself yields fewer triangles instead of hanging; a simple one with
    // 6 corners yields 4.
    for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++i) {
        const std::array ear{left[i % left.size()], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
        const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
        const auto blocks = [&](size_t other) {
            const Vec2 p = polygon[other];
            // Points in the same place as the ear's corners do not block it, which also covers the
            // ear's own corners in `left`.
            return p != a && p != b && p != c && Turning(a, b, p) >= 0 && Turning(b, c, p) >= 0 &&
                   Turning(c, a, p) >= 0;
        };
        // A negative turn is a concave corner, whose triangle lies outside the polygon. A straight
        // corner, with a turn of 0, may be clipped.
        if (Turning(a, b, c) < 0 || std::ranges::any_of(left, blocks)) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        std::erase(left, ear[1]);
        misses = 0;
    }
    return triangles;
}

// Moves each corner so that both its edges shift inwards by `distance`; the polygon must run
// anticlockwise. Corners keep their number and order, which Extrusion needs to reuse the
// triangles' indices.
Ring Inset(const Polygon& polygon, float distance, float y) {
    constexpr float SharpestMitre = 0.4f;
    const auto inwards = [](Vec2 from, Vec2 to) { return Vec2{from.y - to.y, to.x - from.x}.Normalized(); };
    Ring ring;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 before = inwards(polygon[(i + polygon.size() - 1) % polygon.size()], polygon[i]);
        const Vec2 after = inwards(polygon[i], polygon[(i + 1) % polygon.size()]);
        // At a right angle the dot product is 0, so a distance of 0.1 moves the corner by 0.1 from
        // each edge. Towards a needle-sharp corner the divisor nears 0, and the lower limit keeps
        // the point from shooting far off.
        const Vec2 point = polygon[i] + (before + after) * (distance / std::max(1 + Dot(before, after), SharpestMitre));
        ring.push_back({point.x, y, point.y});
    }
    return ring;
}

std::vector<Face> Extrusion(Polygon outline, float width, float bevel) {
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turning(outline[0], outline[i - 1], outline[i]);
    // Inset and Triangulate both expect an anticlockwise outline.
    if (area < 0) std::ranges::reverse(outline);
    const float half = width / 2;
    bevel = std::min(bevel, half);
    const Ring bottom = Inset(outline, bevel, -half), top = Inset(outline, bevel, half);
    // Loft's own caps would be single faces, which must be convex, while an outline may be
    // concave; so the caps are triangulated below.
    std::vector<Face> faces =
        Loft({bottom, Inset(outline, 0, bevel - half), Inset(outline, 0, half - bevel), top}, false);
    for (const auto [a, b, c] : Triangulate(outline)) {
        AddFace(faces, {bottom[a], bottom[b], bottom[c]});
        AddFace(faces, {top[c], top[b], top[a]});
    }
    return faces;
}

std::vector<Face> Rod(const ModelShape& shape) {
    const std::vector<Vec3>& points = shape.rod;
    const int32_t last = Count(points) - 1;
    std::vector<Ring> rings;
    Rotation frame;
    for (int32_t i = 0; i <= last; ++i) {
        // The direction at a bend is midway between the segments that meet there. Clamping the
        // indices makes one difference zero at either end.
        const Vec3 along = (points[i] - points[std::max(i - 1, 0)]).Normalized() +
                           (points[std::min(i + 1, last)] - points[i]).Normalized();
        // Each frame is turned on from the previous one rather than made afresh, so that corner i
        // of one ring stays in line with corner i of the next.
        frame = Rotation::FromTo(frame * Vec3::Up, along) * frame;
        const float radius = Lerp(shape.radius, shape.endRadius.value_or(shape.radius), static_cast<float>(i) / last);
        for (Vec3& point : rings.emplace_back(Circle(radius, 0, shape.sides))) point = points[i] + frame * point;
    }
    return Loft(rings, !shape.open);
}

/// The shapes that have an `axis`, built along y.
std::vector<Face> AxialFaces(const ModelShape& shape) {
    // Centred on the origin; equal radii make a cylinder.
    const auto frustum = [&](float radius, float length, float endRadius) {
        return Lathe({{radius, -length / 2}, {endRadius, length / 2}}, shape.sides, shape.open);
    };
    if (shape.cylinder) return frustum(shape.cylinder->x, shape.cylinder->y, shape.cylinder->x);
    if (!shape.cone.empty()) return frustum(shape.cone[0], shape.cone[1], shape.cone.size() > 2 ? shape.cone[2] : 0);
    if (!shape.lathe.empty()) return Lathe(shape.lathe, shape.sides, shape.open);
    if (!shape.extrude.empty()) return Extrusion(shape.extrude, shape.width, shape.bevel);
    return {};
}

}  // namespace

void Transform(std::vector<Face>& faces, const Affine& transform) {
    // A negative triple product means that the axes have swapped handedness, which would turn
    // every front inwards.
    const bool mirrors = Dot(Cross(transform.right, transform.up), transform.forward) < 0;
    for (Face& face : faces) {
        for (Vec3& corner : face) corner = transform.Point(corner);
        if (mirrors) std::ranges::reverse(face);
    }
}

std::vector<Face> SphereFaces(Vec3 radii, int32_t sides) {
    // Half as many bands as sides, rounded up: 8 sides give 4 bands, with rings at y = -1, -0.71,
    // 0, 0.71 and 1 before scaling.
    const int32_t bands = std::max((sides + 1) / 2, 2);
    Polygon profile{{0, -1}};
    for (int32_t i = 1; i < bands; ++i) profile.push_back({std::sin(Pi * i / bands), -std::cos(Pi * i / bands)});
    // The poles are written out because sin(Pi) is not exactly 0 in floating point, and AddFace
    // merges only equal corners.
    profile.push_back({0, 1});
    // Open, because rings of radius 0 at both ends leave nothing to cap.
    std::vector<Face> faces = Lathe(profile, sides, true);
    Transform(faces, Affine::From({}, {}, radii));
    return faces;
}

std::vector<Face> FacesOf(const ModelShape& shape) {
    if (shape.box) return Box(*shape.box, shape.taper, shape.lean, shape.bevel);
    // A box whose top is tapered to nothing in z and leant back by half its depth: at depth 2 the
    // foot spans z from -1 to 1 and the top is an edge at z = -1.
    if (shape.wedge) return Box(*shape.wedge, {shape.taper.x, 0}, {0, -shape.wedge->z / 2}, 0);
    if (!shape.rod.empty()) return Rod(shape);
    if (const std::vector<float>& radii = shape.sphere; !radii.empty()) {
        return SphereFaces({radii.front(), radii[radii.size() / 2], radii.back()}, shape.sides);
    }
    std::vector<Face> faces = AxialFaces(shape);
    if (shape.axis == ShapeAxis::X) Transform(faces, {Vec3::Forward, Vec3::Right, Vec3::Up, {}});
    // Swapping y and z mirrors the solid, so Transform reverses these faces; the X case above is a
    // pure rotation.
    if (shape.axis == ShapeAxis::Z) Transform(faces, {Vec3::Right, Vec3::Forward, Vec3::Up, {}});
    return faces;
}
