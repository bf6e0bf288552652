#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/scene/component.h"

class Collider;
class PhysicsWorld;
class RigidBody;

/// An enabled RigidBody as the library knows it; the component's fields and its node are read before every step.
class SimulatedBody {
public:
    SimulatedBody(PhysicsWorld& world, RigidBody& component);
    ~SimulatedBody();

    bool Is(const RigidBody& other) const;
    bool IsDynamic() const { return rigid && !build.isKinematic; }

    void BeforeStep();
    void AfterStep();
    /// Carries the node on by the time since the last step, so that motion is even at any frame rate.
    void Show(float secondsAhead);

private:
    struct Part {
        Ref<Collider> collider;
        std::shared_ptr<btCollisionShape> shape;
        bool operator==(const Part&) const = default;
    };

    /// What the library's body was made from; any change makes it anew.
    struct Build {
        std::vector<Part> parts;
        float mass = 0;
        bool isKinematic = false;
        bool freezeRotation = false;
        std::optional<Vec3> centerOfMass;
        bool operator==(const Build&) const = default;
    };

    Build WantedBuild();
    void Rebuild();
    btTransform PoseOfPart(const Part& part) const;
    void AdoptWrittenPose();
    void ApplyForces();
    void WritePose(Vec3 shownPosition, Rotation shownRotation);

    PhysicsWorld& world;
    Ref<RigidBody> component;
    Build build;
    std::vector<Ref<Collider>> colliders;
    std::optional<uint64_t> treeVersion;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    Vec3 centerOfMass;

    Vec3 position;
    Rotation rotation;
    /// The local pose as this last wrote it; any other was written by the game.
    std::optional<Vec3> writtenPosition;
    std::optional<Rotation> writtenRotation;
};
