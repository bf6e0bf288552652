/*
 * Collects solid colliders as world-space triangles, and adds a footprint with a height range for
 * each upright one that is taken as a box. GatherScenery sets the bounds first, because
 * AddTriangle filters against them. Each collider that passes IsScenery then goes in as its mesh
 * or, failing that, as the box around it.
 */
#include "engine/navigation/scenery_geometry.h"

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/physics/collider_shape.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"

namespace {

constexpr float UprightCosine = 0.98f;

// Only x and z are tested, so a triangle far above or below the box is kept. Bounding boxes are
// compared, so one that merely passes near a corner may be kept too.
void AddTriangle(NavigationGeometry& geometry, const std::array<Vec3, 3>& triangle) {
    Bounds box;
    for (const Vec3& corner : triangle) box.Include(corner);
    if (box.max.x >= geometry.lowCorner.x && box.min.x <= geometry.highCorner.x && box.max.z >= geometry.lowCorner.z &&
        box.min.z <= geometry.highCorner.z)
        geometry.triangles.push_back(triangle);
}

void AddMesh(NavigationGeometry& geometry, const Mesh& mesh, const Collider& collider) {
    const Affine& toWorld = collider.Node()->LocalToWorld();
    // The centre is added before the transform, so the node's scale and rotation act on it as
    // well.
    const auto corner = [&](size_t i) {
        return toWorld.Point(mesh.positions.at(mesh.indices.at(i)) + collider.center);
    };
    // An incomplete triple at the end is ignored: with 7 indices, `i` takes only 0 and 3.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        AddTriangle(geometry, {corner(i), corner(i + 1), corner(i + 2)});
}

void AddBox(NavigationGeometry& geometry, const Bounds& box, const SceneNode& node) {
    // The bits of a corner's number pick its x, y and z.
    constexpr int faces[6][4] = {{0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    const auto corner = [&](int bits) {
        return node.PointToWorld(
            {bits & 1 ? box.max.x : box.min.x, bits & 2 ? box.max.y : box.min.y, bits & 4 ? box.max.z : box.min.z});
    };
    // Each face is split along its diagonal from a to c. Corner 5 is binary 101: highest x, lowest
    // y, highest z.
    for (const auto& [a, b, c, d] : faces) {
        AddTriangle(geometry, {corner(a), corner(b), corner(c)});
        AddTriangle(geometry, {corner(a), corner(c), corner(d)});
    }
    // A block has one height range, so a node tilted by more than about 11 degrees gives its
    // triangles alone.
    if (node.Up().y < UprightCosine) return;
    // Under a slight tilt the top corners differ in height; the lowest keeps the block from rising
    // above any of them.
    const float top = std::min({corner(2).y, corner(3).y, corner(6).y, corner(7).y});
    geometry.blocks.push_back({{corner(0), corner(1), corner(5), corner(4)}, corner(0).y, top});
}

bool IsScenery(const Collider& collider, const NavigationSurface& surface) {
    return collider.IsEnabled() && !collider.isTrigger && surface.layers.Has(collider.Node()->layer) &&
           !collider.Body() && !collider.Node()->GetInParents<NavigationAgent>();
}

}  // namespace

NavigationGeometry GatherScenery(const NavigationSurface& surface) {
    const Bounds box = Bounds::Around(surface.Node()->Position(), surface.size);
    // `lowestGround` replaces the bottom of the box, whether it lies higher or lower.
    NavigationGeometry geometry{box.min.WithY(surface.lowestGround.value_or(box.min.y)), box.max, {}, {}};
    for (const Ref<Collider>& collider : Scenes::FindAll<Collider>()) {
        if (!IsScenery(*collider, surface)) continue;
        // A mesh collider without triangles gets null here and an empty box below, so it adds
        // nothing.
        if (const std::shared_ptr<const Mesh> mesh = MeshOf(*collider)) {
            AddMesh(geometry, *mesh, *collider);
        } else if (const Bounds around = BoxAround(*collider); !around.IsEmpty()) {
            AddBox(geometry, around, *collider->Node());
        }
    }
    return geometry;
}
