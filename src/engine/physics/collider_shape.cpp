/*
 * Builds Bullet shapes from colliders. Boxes, spheres and capsules get a shape of their own with
 * the scale worked into their measures, while mesh colliders get a scaled wrapper around a
 * triangle tree shared by all users of the mesh. BoxAround reuses MakeShape to measure the simple
 * shapes.
 */
#include "engine/physics/collider_shape.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_maths.h"
#include "engine/render/renderer.h"

namespace {

constexpr float Thinnest = 0.001f;

// Drops the signs and keeps every part above zero: (-2, 0, 1) becomes (2, 0.001, 1).
Vec3 Magnitudes(Vec3 v) {
    return {std::max(std::abs(v.x), Thinnest), std::max(std::abs(v.y), Thinnest), std::max(std::abs(v.z), Thinnest)};
}

/// The search tree over a mesh, which all of its colliders share.
struct TriangleTree {
    explicit TriangleTree(std::shared_ptr<const Mesh> source) : mesh(std::move(source)) {
        const auto corner = [&](size_t i) { return ToBullet(mesh->positions.at(mesh->indices.at(i))); };
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
            triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        // The tree is built from the triangles present at this moment, so all must have been added
        // before.
        shape.emplace(&triangles, true);
    }

    std::shared_ptr<const Mesh> mesh;
    // Declared before `shape`, which points to it, so that it is destroyed later.
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

// Weak entries let a tree go with its last shape. A living tree holds its mesh, so the address
// that serves as its key cannot pass to another mesh meanwhile.
PerRun<std::map<const Mesh*, std::weak_ptr<TriangleTree>>> trees;

std::shared_ptr<btCollisionShape> MakeMeshShape(const std::shared_ptr<const Mesh>& mesh, Vec3 scale) {
    std::shared_ptr<TriangleTree> tree = (*trees)[mesh.get()].lock();
    if (!tree) {
        std::erase_if(*trees, [](const auto& entry) { return entry.second.expired(); });
        (*trees)[mesh.get()] = tree = std::make_shared<TriangleTree>(mesh);
    }
    // The signs are put back after the magnitudes are taken, so a mirrored mesh stays mirrored.
    const Vec3 signs{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
    // The deleter holds the tree, which must outlive each wrapper that points into it.
    return {new btScaledBvhTriangleMeshShape(&*tree->shape, ToBullet(Magnitudes(scale) * signs)),
            [tree](btCollisionShape* shape) { delete shape; }};
}

std::shared_ptr<btCollisionShape> MakeCapsuleShape(const CapsuleCollider& capsule, const btVector3& scale) {
    // The order of the enum serves as an index: for Y, which is 1, the axes across are 2 and 0.
    const int along = static_cast<int>(capsule.axis);
    const float radius = std::max(capsule.radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), Thinnest);
    // Bullet's height leaves out the round ends: radius 0.5 and height 2 give a straight part of
    // 1. A capsule shorter than its two ends becomes a ball.
    const float straight = std::max(capsule.height * scale[along] - 2 * radius, 0.0f);
    if (capsule.axis == CapsuleCollider::Axis::X) return std::make_shared<btCapsuleShapeX>(radius, straight);
    if (capsule.axis == CapsuleCollider::Axis::Z) return std::make_shared<btCapsuleShapeZ>(radius, straight);
    return std::make_shared<btCapsuleShape>(radius, straight);
}

}  // namespace

std::shared_ptr<btCollisionShape> MakeShape(Collider& collider, Vec3 scale) {
    const Vec3 stretch = Magnitudes(scale);
    // Bullet takes half extents: size 1 at scale 2 gives 1.
    if (const auto* box = Cast<BoxCollider>(&collider))
        return std::make_shared<btBoxShape>(ToBullet(Magnitudes(box->size * scale / 2)));
    if (const auto* sphere = Cast<SphereCollider>(&collider))
        return std::make_shared<btSphereShape>(
            std::max(sphere->radius * std::max({stretch.x, stretch.y, stretch.z}), Thinnest));
    if (const auto* capsule = Cast<CapsuleCollider>(&collider)) return MakeCapsuleShape(*capsule, ToBullet(stretch));
    const std::shared_ptr<const Mesh> mesh = MeshOf(collider);
    return mesh ? MakeMeshShape(mesh, scale) : nullptr;
}

std::shared_ptr<const Mesh> MeshOf(Collider& collider) {
    const Ref<Renderer> renderer = Cast<MeshCollider>(&collider) ? collider.Get<Renderer>() : nullptr;
    const std::shared_ptr<const Mesh> mesh = renderer ? renderer->SolidMesh() : nullptr;
    return mesh && mesh->TriangleCount() > 0 ? mesh : nullptr;
}

Bounds BoxAround(Collider& collider) {
    // Unit scale, because the caller applies the node's transform, and the scale would otherwise
    // count twice.
    const std::shared_ptr<btCollisionShape> shape =
        Cast<MeshCollider>(&collider) ? nullptr : MakeShape(collider, Vec3::One);
    if (!shape) return {};
    btVector3 low, high;
    shape->getAabb(ToBullet(collider.center, Rotation::Identity), low, high);
    return {FromBullet(low), FromBullet(high)};
}
