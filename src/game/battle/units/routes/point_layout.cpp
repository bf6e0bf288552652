/*
 * Builds rings of offsets and brings points down to the surface below by casting rays from above.
 * Offsets are turned into world points for the cast and back again, so the origin must be the
 * node's final position.
 */
#include "game/battle/units/routes/point_layout.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"

namespace PointLayout {
namespace {

constexpr float OffsetDropHeight = 50;
constexpr float FurthestFromMesh = 0.2f;

Vec3 Dropped(Vec3 point, float fromAbove) {
    // The ray ignores the CommandAreas layer, so points do not come to rest on those colliders.
    const auto hit =
        Physics::Raycast(point + Vec3::Up * fromAbove, Vec3::Down, Physics::Far, ~LayerMask::Of({"CommandAreas"}));
    return hit ? point.WithY(hit->point.y) : point;
}

}  // namespace

void AddRing(std::vector<Vec3>& offsets, int32_t count, float radius) {
    for (int32_t i = 0; i < count; ++i) {
        // Four points at radius 2 lie at (2, 0), (0, 2), (-2, 0) and (0, -2) in x and z.
        const float angle = 2 * Pi / static_cast<float>(count) * static_cast<float>(i);
        offsets.push_back({std::cos(angle) * radius, 0, std::sin(angle) * radius});
    }
}

void DropNode(SceneNode& node, float fromAbove) { node.SetPosition(Dropped(node.Position(), fromAbove)); }

void DropOffsets(std::vector<Vec3>& offsets, Vec3 origin) {
    for (Vec3& offset : offsets) offset = Dropped(origin + offset, OffsetDropHeight) - origin;
}

bool IsOnMesh(Vec3 point) { return Navigation::NearestPoint(point, FurthestFromMesh).has_value(); }

}  // namespace PointLayout
