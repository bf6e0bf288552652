/*
 * Registers the collider types and ties them to the physics world: enabling a collider adds it,
 * and disabling removes it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

DEFINE_TYPE(Collider) {
    type.CreationOrder(-1000);
    FIELD(center);
    FIELD(isTrigger);
}

DEFINE_TYPE(BoxCollider) { FIELD(size); }

DEFINE_TYPE(SphereCollider) { FIELD(radius); }

DEFINE_TYPE(CapsuleCollider) {
    FIELD(radius);
    FIELD(height);
    FIELD(axis);
}

DEFINE_TYPE(MeshCollider) {}

Ref<RigidBody> Collider::Body() const { return Node()->GetInParents<RigidBody>(); }

void Collider::Reshape() {
    // This only marks the volume; its new shape is built when the world next synchronises.
    if (IsRunning()) PhysicsWorld::Current->Invalidate(*this);
}

void Collider::OnEnable() { PhysicsWorld::Current->Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Current->Remove(*this); }
