/*
 * Turns each scenery item into placed copies of its model and merges the copies into one mesh per
 * cell. Items become anchors, then spots, then copies that stand on the ground, all in the space
 * of the node. Merged() and SolidMesh() each build their result on first use and keep it. Both go
 * through CopiesOf, which must deal the same copies every time, or what is solid would not match
 * what is drawn.
 */
#include "engine/render/land/scenery.h"

#include "engine/base/random.h"
#include "engine/render/gpu/draw_list.h"
#include "engine/render/land/ground.h"
#include "engine/render/land/ground_plan.h"
#include "engine/render/land/water.h"

namespace {

constexpr int32_t NearCell = 50, FarCell = 400;
constexpr float NearReach = 130;
constexpr float CellsInSight = 2;
constexpr uint64_t SeedStride = 1000003;
constexpr float ShadeVariation = 0.5f;
constexpr float LeastSpacing = 0.1f;

/// A place on the ground and the yaw there.
struct Spot {
    Vec2 point;
    float yaw;
};

// Copies stand in the middle of their stretch of the line: with spacing 3 they come at 1.5, 4.5,
// 7.5 and so on, until the line has no such step.
std::vector<Spot> AnchorsOf(const SceneryItem& item) {
    if (item.along.IsEmpty()) return {{item.at, item.turn}};
    // A spacing of 0 would ask for the same step forever.
    const float spacing = std::max(item.spacing, LeastSpacing);
    std::vector<Spot> anchors;
    while (const auto step = item.along.Along(spacing * (Count(anchors) + 0.5f))) {
        const auto [point, run] = *step;
        // The offset is the run turned a quarter, so a run of (1, 0) with aside 2 moves the copy
        // by (0, -2).
        anchors.push_back(
            {point + Vec2{run.y, -run.x} * item.aside, item.turn - std::atan2(run.y, run.x) * RadiansToDegrees});
    }
    return anchors;
}

// Without an area the count is ignored. With one, each anchor is the centre of its own scatter: an
// area of 10 by 4 reaches 5 and 2 to either side, and a random yaw replaces the anchor's.
std::vector<Spot> SpotsOf(const SceneryItem& item, RandomStream& random) {
    if (!item.area) return AnchorsOf(item);
    std::vector<Spot> spots;
    for (const Spot& anchor : AnchorsOf(item)) {
        for (int32_t i = 0; i < item.count; ++i) {
            const Vec2 offset{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
            spots.push_back({anchor.point + offset * *item.area, random.Range(0.0f, 360.0f)});
        }
    }
    return spots;
}

bool IsTaken(const Ground& ground, Vec3 point) {
    const Ref<Water> water = ground.Get<Water>();
    return ground.Plan().IsOnRoad({point.x, point.z}) || (water && ground.HeightUnder(point) < water->level);
}

const Mesh& MeshOf(const SceneryItem& item) { return *item.model->Bake({item.colors, item.options})->mesh; }

}  // namespace

DEFINE_TYPE(SceneryItem) {
    FIELD(model).Required();
    FIELD(colors);
    FIELD(options);
    FIELD(at);
    FIELD(turn);
    FIELD(scale);
    FIELD(lift);
    FIELD(along);
    FIELD(spacing);
    FIELD(aside);
    FIELD(area);
    FIELD(count);
    FIELD(vary);
    FIELD(solid);
    FIELD(shadow);
}

DEFINE_TYPE(Scenery) {
    FIELD(items).Main();
    FIELD(seed);
    FIELD(sight);
}

std::vector<Scenery::Copy> Scenery::CopiesOf(const SceneryItem& item) const {
    // Seeded by the item alone, so that editing one leaves the others where they are.
    const auto place = static_cast<uint64_t>(RoundToInt(item.at.x * 131 + item.at.y * 7919 + item.aside * 17));
    // The count is part of the seed, so changing it deals the whole scatter anew. An item at (2,
    // 1) with aside 0, count 5 and seed 1 gets 8181 + 5 + 1000003 = 1008189.
    RandomStream random(place + item.count + seed * SeedStride);
    const Ref<Ground> ground = Ground::Current();
    std::vector<Copy> copies;
    for (const Spot& spot : SpotsOf(item, random)) {
        const Vec3 world = Node()->PointToWorld({spot.point.x, 0, spot.point.y});
        // Only scatters avoid roads and water; single models and rows stand where they were put.
        if (ground && item.area && IsTaken(*ground, world)) continue;
        // The ground is asked in world space, but the copy is kept in the node's. With a ground,
        // the node's own height makes no difference.
        const Vec3 foot = Node()->PointToLocal(ground ? world.WithY(ground->HeightUnder(world)) : world);
        const Vec3 scale = item.scale * (1 + random.Range(-item.vary, item.vary));
        // With vary 0.2 the scale lies between 0.8 and 1.2, and the shade, drawn separately,
        // between 0.9 and 1.1.
        copies.push_back({Affine::From(foot + Vec3::Up * item.lift, Rotation::Euler(0, spot.yaw, 0), scale),
                          1 + random.Range(-item.vary, item.vary) * ShadeVariation});
    }
    return copies;
}

// Sight 300 gives cells of 150, and sight 60 gives 50 rather than 30. Without sight, cells are
// small near the node's origin and large beyond it.
int32_t Scenery::CellSizeAt(Vec3 foot) const {
    if (sight > 0) return std::max(RoundToInt(sight / CellsInSight), NearCell);
    return foot.Length() < NearReach ? NearCell : FarCell;
}

const std::map<Scenery::Cell, Mesh>& Scenery::Merged() const {
    if (!merged.empty()) return merged;
    for (const SceneryItem& item : items) {
        for (const Copy& copy : CopiesOf(item)) {
            const Vec3 foot = copy.placement.origin;
            const int32_t size = CellSizeAt(foot);
            // Rounding down keeps -10 and 10 in different columns, -1 and 0, for cells of 50. The
            // size is part of the key, so near and far cells with the same column and row stay
            // apart.
            const Cell cell{size, FloorToInt(foot.x / size), FloorToInt(foot.z / size), item.shadow};
            merged[cell].Append(MeshOf(item), copy.placement, copy.shade);
        }
    }
    return merged;
}

Bounds Scenery::WorldBounds() const {
    Bounds bounds;
    for (const auto& [cell, mesh] : Merged()) bounds.Include(mesh.LocalBounds());
    return bounds.Transformed(Node()->LocalToWorld());
}

std::shared_ptr<const Mesh> Scenery::SolidMesh() const {
    if (solid) return solid;
    const auto mesh = std::make_shared<Mesh>();
    for (const SceneryItem& item : items) {
        if (!item.solid) continue;
        for (const Copy& copy : CopiesOf(item)) mesh->Append(MeshOf(item), copy.placement);
    }
    return solid = mesh;
}

void Scenery::Submit(DrawList& list) {
    const Vec3 eye = list.view.pose.origin;
    for (const auto& [cell, mesh] : Merged()) {
        const MeshDraw draw = MeshDraw::Of(mesh, Node()->LocalToWorld());
        // Measured to the nearest point of the bounds, so a cell stays whole until all of it is
        // out of sight.
        if (sight > 0 && Distance(draw.bounds.Nearest(eye), eye) > sight) continue;
        list.AddMesh(draw, CurrentPaint(), castsShadow && cell.shadow, true);
    }
}
