#pragma once

#include <optional>

#include "engine/physics/collider.h"

/// Where a ray or a cast sphere met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    Ref<SceneNode> Node() const { return collider->Node(); }
};

/// Queries see colliders where their nodes are now, triggers included. Casts ignore a collider that they start inside.
namespace Physics {
inline constexpr Vec3 Gravity{0, -9.81f, 0};
/// No cast goes further.
inline constexpr float Far = 10000;

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance = Far, LayerMask layers = LayerMask::All());
/// One entry for each collider, the nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float distance = Far, LayerMask layers = LayerMask::All());
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance = Far,
                                 LayerMask layers = LayerMask::All());
/// One entry for each collider, in the order in which they were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
}  // namespace Physics
