#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/simulated_body.h"

/// An enabled collider as the library knows it.
struct Volume {
    /// Counts up with every enabling, so a pooled object comes back as another volume.
    uint64_t serial = 0;
    Ref<Collider> collider;
    Ref<SceneNode> node;
    Ref<RigidBody> body;
    bool isTrigger = false;

    std::shared_ptr<btCollisionShape> shape;
    Vec3 scale;
    /// The collider's, read again whenever the collider asks to be shaped anew.
    Vec3 center;
    uint32_t poseVersion = 0;
    bool needsShape = true;

    /// Where it stood at the last physics step, or else soon after it was enabled.
    std::optional<Vec3> sweepStart;
    bool isNew = true;
    bool movedSinceStep = true;
    /// It came with its scene and has not moved.
    bool isScenery = false;

    /// What the broadphase was last told: the shape's bounds and some slack.
    btVector3 boundsLow{0, 0, 0}, boundsHigh{0, 0, 0};

    /// Listeners are sought again when the number of components changes, which is counted again only once some
    /// node's components have changed.
    std::optional<uint64_t> listenersSoughtAt;
    int32_t searchedComponents = 0;
    bool hasListeners = false;

    /// Last, so that what every step reads of the volume shares the first lines of memory.
    btCollisionObject object;

    /// Null for the object of a whole body.
    static Volume* Of(const btCollisionObject* object) { return static_cast<Volume*>(object->getUserPointer()); }
};

/// The one world of the physics library, and the colliders and bodies in it.
class PhysicsWorld {
public:
    /// The library's filter groups. It only resolves Bodies against Bodies and Obstacles.
    enum Group { Bodies = 1, Obstacles = 2, Passable = 4 };

    PhysicsWorld();
    ~PhysicsWorld();

    static PerRun<PhysicsWorld> Current;

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Invalidate(const Collider& collider);
    void Add(RigidBody& body);
    void Remove(const RigidBody& body);
    Volume* Find(const Collider& collider);
    Volume* Find(uint64_t serial);

    /// Brings every volume to where its node is.
    void Synchronise();
    void NoteSweepStarts();
    void Step();
    /// Shows the bodies where they are between two steps.
    void ShowBodies(float frameSeconds);

    /// Those that `keep` accepts, in the order of their serials; the caller synchronises first.
    std::vector<Volume*> VolumesNear(const btVector3& low, const btVector3& high,
                                     const std::function<bool(const Volume&)>& keep = nullptr);
    bool AreTouching(btCollisionObject& a, btCollisionObject& b, float slack = 0);
    /// Tells the result of every volume whose bounds the segment crosses before the nearest hit that the result has
    /// taken so far, the nearest bounds first; the caller synchronises first.
    void RayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result);

    btDiscreteDynamicsWorld& Library() { return library; }
    const PhysicsSettings& Settings() const { return *settings; }
    const std::vector<std::unique_ptr<Volume>>& Volumes() const { return volumes; }
    /// Counts every volume added, removed or shaped anew.
    uint64_t VolumesVersion() const { return volumesVersion; }

private:
    void ForgetNodeOf(const Volume& volume);
    void Place(Volume& volume);
    void Reshape(Volume& volume);
    /// Widens the volume's bounds in the broadphase once it has left those it was given.
    void UpdateBounds(Volume& volume);
    void Simulate();
    void ForgetMoves();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld library{&dispatcher, &broadphase, &solver, &configuration};

    std::shared_ptr<PhysicsSettings> settings;
    std::vector<std::unique_ptr<Volume>> volumes;
    std::unordered_map<uint64_t, Volume*> volumeOfCollider;
    /// A volume beside its serial, so that sorting them reads none of the volumes.
    using Serial = std::pair<uint64_t, Volume*>;
    /// By the identity of the node, which is watched while it has volumes.
    std::unordered_map<uint64_t, std::vector<Serial>> volumesOfNode;
    uint64_t volumesVersion = 0;
    std::vector<Ref<SceneNode>> movedNodes;
    std::vector<Serial> movedVolumes;
    std::vector<std::unique_ptr<SimulatedBody>> bodies;
    ContactTracker contacts;
    uint64_t lastSerial = 0;
    std::optional<uint64_t> synchronisedPoses;
    bool hasUnseenVolumes = false;
    /// What the last search for nearby volumes found, kept so that the next needs no growing.
    std::vector<Serial> nearby;
    /// The parts of the broadphase's trees that a ray has still to visit, with where it enters each.
    std::vector<std::pair<float, const btDbvtNode*>> rayStack;
    float secondsSinceStep = 0;
};
