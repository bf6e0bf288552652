#pragma once

#include "engine/scene/component.h"

class RigidBody;

/// A volume that queries find and that other volumes touch; a node may hold several.
class Collider : public Component {
    DECLARE_TYPE(Collider, Component);

public:
    /// In the node's own space.
    Vec3 center;
    /// A trigger reports what enters it and stops nothing. Read when the collider is enabled.
    bool isTrigger = false;

    Vec3 WorldCenter() const { return Node()->PointToWorld(center); }
    /// The body on this node or the nearest above it.
    Ref<RigidBody> Body() const;
    /// To be called after changing the measures, the centre or `isTrigger` of an enabled collider.
    void Reshape();

    void OnFieldWritten(const Field&) override { Reshape(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A box along its node's axes.
class BoxCollider : public Collider {
    DECLARE_TYPE(BoxCollider, Collider);

public:
    Vec3 size = Vec3::One;
};

/// A ball, scaled by its node's largest axis.
class SphereCollider : public Collider {
    DECLARE_TYPE(SphereCollider, Collider);

public:
    float radius = 0.5f;
};

/// A cylinder with round ends, which its height includes.
class CapsuleCollider : public Collider {
    DECLARE_TYPE(CapsuleCollider, Collider);

public:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2;
    Axis axis = Axis::Y;
};

/// The triangles that its node's renderer draws; for scenery, since two of these never touch each other.
class MeshCollider : public Collider {
    DECLARE_TYPE(MeshCollider, Collider);
};

/// Lets a component hear what touches the colliders on its node, or those of the body on its node.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    /// One of the two colliders is a trigger. A swept projectile stands at the point of contact during the call.
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    /// Not sent when one of the two is switched off.
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    /// Both colliders are solid, and at least one belongs to a body, kinematic or not.
    virtual void OnContact(Ref<Collider> /*other*/) {}
};
