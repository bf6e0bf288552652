/*
 * Collects what a view is to draw and puts it in drawing order. AddWorld asks the drawables to
 * submit themselves, and they call back into the Add methods, which cull against the view. Meshes
 * are gathered by AddTo into batches of copies that can be drawn together, while sprites, streaks
 * and ribbons all become quads through AddQuad. Sort comes last, once everything has been added.
 */
#include "engine/render/gpu/draw_list.h"

#include <numeric>

#include "engine/render/gpu/sprite_atlas.h"
#include "engine/render/renderer.h"

namespace {

// A copy takes two rows for its paint and three for the placement of each piece: 5 rows with one
// piece, 11 with three.
constexpr int32_t PaintRows = 2, RowsPerPiece = 3;
/// How far below the shadow region's centre the ground may lie.
constexpr float ShadowDrop = 8;
/// Lit sprites are darker below, as a ball of smoke would be.
constexpr float SpriteRounding = 0.2f;

// Sorts row numbers rather than the rows, then rebuilds both lists from them. Distances of 5, 2
// and 9 with the nearest first give the order 1, 0, 2. Rows and distances must move together,
// since copy i owns the rows from i * stride on.
void OrderCopies(DrawList::Batch& batch, bool nearFirst) {
    std::vector<int32_t> order(batch.distances.size());
    std::iota(order.begin(), order.end(), 0);
    const auto nearer = [&](int32_t a, int32_t b) { return batch.distances[a] < batch.distances[b]; };
    if (nearFirst) {
        std::ranges::stable_sort(order, nearer);
    } else {
        // Swapping the arguments, rather than reversing the result, keeps equally distant copies
        // in the order they were added.
        std::ranges::stable_sort(order, [&](int32_t a, int32_t b) { return nearer(b, a); });
    }
    // Copies that are already in order need no rebuilding.
    if (std::ranges::is_sorted(order)) return;
    std::vector<DrawList::Row> rows;
    rows.reserve(batch.rows.size());
    for (const int32_t copy : order) {
        const auto first = batch.rows.begin() + static_cast<ptrdiff_t>(copy) * batch.stride;
        rows.insert(rows.end(), first, first + batch.stride);
    }
    std::vector<float> distances;
    distances.reserve(order.size());
    for (const int32_t copy : order) distances.push_back(batch.distances[copy]);
    batch.rows = std::move(rows);
    batch.distances = std::move(distances);
}

DrawList::SpriteVertex Corner(const Sprite& sprite, Vec3 position, Vec2 place) {
    const Vec2 inAtlas = SpriteAtlas::Place(sprite.shape, place);
    // The third texture coordinate carries the glow, so sprites with different glows can share one
    // vertex layout.
    return {position, {inAtlas.x, inAtlas.y, sprite.glow}, ToBytes(sprite.color)};
}

}  // namespace

std::array<uint8_t, 4> ToBytes(Color color) {
    // Clamping comes before the cast, as a channel of 1.2 would become 306 and wrap round to 50.
    const auto byte = [](float value) { return static_cast<uint8_t>(ToInt(Clamp01(value) * 255 + 0.5f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

MeshDraw MeshDraw::Of(const Mesh& mesh, const Affine& placement) {
    // The whole mesh as one piece, with its bounds moved into the world for culling.
    return {&mesh, 0, Count(mesh.indices), {placement}, mesh.LocalBounds().Transformed(placement)};
}

void DrawList::AddWorld() {
    for (const Ref<Drawable>& drawable : Drawable::Running()) {
        if (view.layers.Has(drawable->Node()->layer)) drawable->Submit(*this);
    }
}

void DrawList::AddMesh(const MeshDraw& draw, const Paint& paint, bool castsShadow, bool lastingShadow) {
    const bool solid = paint.blend == Blend::Opaque;
    // An opaque mesh with a tint alpha of 0 is not drawn, yet it can still cast a shadow below.
    if (view.Sees(draw.bounds) && paint.tint.a > 0) AddTo(solid ? solids : blended, draw, paint);
    // Tested apart from the view, because a mesh out of sight may throw its shadow into it. The
    // empty paint lets copies of different colours share a batch.
    if (solid && castsShadow && ShadowIsSeen(draw.bounds)) AddTo(lastingShadow ? lastingShadows : shadows, draw, {});
}

// The outline and water shaders read their one number from where a mesh has its emission.
void DrawList::AddOutline(const MeshDraw& draw, Color color, float width) {
    if (view.Sees(draw.bounds)) AddTo(outlines, draw, {color.WithAlpha(1), {width, 0, 0}});
}

void DrawList::AddWater(const MeshDraw& draw, float waveHeight) {
    if (view.Sees(draw.bounds)) AddTo(water, draw, {Color::White, {waveHeight, 0, 0}});
}

bool DrawList::ShadowIsSeen(const Bounds& bounds) const {
    if (bounds.IsEmpty() || shadowRegion.reach <= 0) return false;
    // Measured from the top of the bounds down to ShadowDrop below the region's centre, and never
    // less than ShadowDrop.
    const float height = std::max(bounds.max.y - shadowRegion.center.y, 0.0f) + ShadowDrop;
    // Slides against the sun until it has sunk by `height`. With toSun at (0.6, 0.8, 0) and a
    // height of 12, the fall is (-9, -12, 0). The sun has to stand above the horizon for this to
    // point down.
    const Vec3 fall = shadowRegion.toSun * (-height / shadowRegion.toSun.y);
    Bounds swept = bounds;
    // One box around the start and the end of the fall. It is larger than the true path of the
    // shadow, so it may keep a shadow too many but does not lose one along the way.
    swept.Include({bounds.min + fall, bounds.max + fall});
    return Distance(swept.Nearest(shadowRegion.center), shadowRegion.center) < shadowRegion.reach && view.Sees(swept);
}

void DrawList::AddTo(std::vector<Batch>& batches, const MeshDraw& draw, const Paint& paint) const {
    const int32_t stride = PaintRows + RowsPerPiece * Count(draw.pieces);
    const float distance = Distance(draw.bounds.Center(), view.pose.origin);
    auto batch = std::ranges::find_if(batches, [&](const Batch& other) {
        // Copies in a batch share one draw, so they must agree in all that is not stored in their
        // rows. The stride is part of this: meshes with different numbers of pieces cannot be
        // mixed.
        return other.mesh == draw.mesh && other.firstIndex == draw.firstIndex && other.stride == stride &&
               other.blend == paint.blend && other.unlit == paint.unlit;
    });
    if (batch == batches.end()) {
        batch = batches.insert(
            batch, {draw.mesh, draw.firstIndex, draw.indexCount, stride, paint.blend, paint.unlit, distance, {}});
    }
    // The batch counts as being as near as its nearest copy, which is what Sort compares.
    batch->distance = std::min(batch->distance, distance);
    batch->distances.push_back(distance);
    batch->rows.push_back({paint.tint.r, paint.tint.g, paint.tint.b, paint.tint.a});
    batch->rows.push_back({paint.emission.x, paint.emission.y, paint.emission.z, paint.flat ? 1.0f : 0.0f});
    for (const Affine& piece : draw.pieces) {
        for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
            // One row for each world axis, the transpose of how Affine holds it, so a shader gets
            // a coordinate from a single dot product. An unrotated piece moved by 5 along x has
            // the first row 1, 0, 0, 5.
            batch->rows.push_back({piece.right.*axis, piece.up.*axis, piece.forward.*axis, piece.origin.*axis});
        }
    }
}

void DrawList::AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up) {
    const auto corner = [&](float x, float y) {
        const Vec3 offset = right * x + up * y;
        Sprite shaded = sprite;
        // Uses the height of the corner in the world, so the shade stays below when the sprite
        // turns. On an upright square the top corners get about 1.14 and the lower ones 0.86.
        if (sprite.glow == 0) shaded.color = sprite.color.Shaded(1 + SpriteRounding * offset.Normalized().y);
        return Corner(shaded, center + offset, {x, y});
    };
    AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

void DrawList::AddBillboard(const Sprite& sprite, Vec3 center, float size, float degrees) {
    // Drawn nearer and smaller, it looks the same but cuts less into the ground and whatever it was spawned on.
    const float distance = Distance(center, view.pose.origin);
    // A size of 2 at a distance of 10 gives 0.92; at a distance of 4 it would be 0.8 and is held
    // at 0.85. In an orthographic view things do not grow as they come nearer, so shrinking would
    // show.
    const float nearer = view.lens.orthographic ? 1 : std::max(1 - size * 0.4f / distance, 0.85f);
    // Half the edge, as corners lie one axis to either side of the centre. The second axis below
    // is this one turned by a quarter.
    const Vec2 axis =
        Vec2{std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)} * (size * nearer / 2);
    AddSprite(sprite, Lerp(view.pose.origin, center, nearer), view.pose.Vector({axis.x, axis.y, 0}),
              view.pose.Vector({-axis.y, axis.x, 0}));
}

Vec3 DrawList::Across(Vec3 position, Vec3 direction) const {
    // At right angles to both the direction and the line of sight, so a flat strip laid along it
    // shows its full width to the camera.
    return Cross(direction.Normalized(), (position - view.pose.origin).Normalized()).Normalized();
}

void DrawList::AddStreak(const Sprite& sprite, Vec3 tail, Vec3 head, float width) {
    const Vec3 center = (tail + head) / 2;
    // The up axis is half the streak, so the quad reaches exactly from tail to head.
    AddSprite(sprite, center, Across(center, head - tail) * (width / 2), head - center);
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points, float glow) {
    const auto edge = [&](int32_t i, float side) {
        const RibbonPoint& point = points[i];
        const Vec3 direction =
            points[std::min(i + 1, Count(points) - 1)].position - points[std::max(i - 1, 0)].position;
        const Vec3 position = point.position + Across(point.position, direction) * (point.width * side / 2);
        return Corner({SpriteShape::Streak, point.color, glow}, position, {side, 0});
    };
    // Neighbouring quads compute their common edge from the same point, so they meet without gaps
    // at bends. Fewer than two points add nothing.
    for (int32_t i = 1; i < Count(points); ++i) AddQuad({edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1)});
}

void DrawList::AddQuad(const std::array<SpriteVertex, 4>& corners) {
    Bounds bounds;
    for (const SpriteVertex& corner : corners) bounds.Include(corner.position);
    // Depth is measured along the view's forward axis, not as a distance from the camera. Ribbons
    // are culled and sorted quad by quad.
    if (view.Sees(bounds)) quads.push_back({Dot(bounds.Center() - view.pose.origin, view.pose.forward), corners});
}

void DrawList::Sort() {
    // Solid copies go nearest first, so that the depth test can reject what they hide. Blended
    // ones go farthest first, because they mix with what is already behind them.
    for (Batch& batch : solids) OrderCopies(batch, true);
    for (Batch& batch : blended) OrderCopies(batch, false);
    std::ranges::stable_sort(solids, std::less(), &Batch::distance);
    std::ranges::stable_sort(blended, std::greater(), &Batch::distance);
    // Quads blend too, so they also run from far to near; the stable sort keeps those of equal
    // depth from swapping places between frames.
    std::ranges::stable_sort(quads, std::greater(), &Quad::depth);
}
