#pragma once

#include "engine/base/bounds.h"
#include "engine/physics/collider.h"

class btCollisionShape;
class Mesh;

/// The library's shape for a collider at this scale, around its centre; null for a mesh collider without triangles.
std::shared_ptr<btCollisionShape> MakeShape(Collider& collider, Vec3 scale);

/// Null for any but a mesh collider with triangles.
std::shared_ptr<const Mesh> MeshOf(Collider& collider);
/// The box around a box, sphere or capsule, in its node's space; empty for a mesh.
Bounds BoxAround(Collider& collider);
