#include "engine/physics/physics_world.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_maths.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/phase.h"
#include "engine/scene/pose_changes.h"
#include "engine/scene/scenes.h"

namespace {

constexpr float SquaredScaleTolerance = 1e-6f;
/// How far a volume may move before the broadphase hears of it. Queries test the shapes themselves, so looser bounds
/// cost only a few more candidates, and a walker's volumes leave the library's tree alone for most of his frames.
constexpr float BoundsSlack = 0.2f;
/// The library takes larger bounds for a fault, and switches such an object off with its own report.
constexpr float LargestSquaredBounds = 1e12f;
constexpr int AfterOtherHooks = 1000;

struct NearbyVolumes : btBroadphaseAabbCallback {
    NearbyVolumes(const std::function<bool(const Volume&)>& keep, std::vector<std::pair<uint64_t, Volume*>>& found)
        : keep(keep), found(found) {}

    bool process(const btBroadphaseProxy* proxy) override {
        Volume* volume = Volume::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (volume && (!keep || keep(*volume))) found.emplace_back(volume->serial, volume);
        return true;
    }

    const std::function<bool(const Volume&)>& keep;
    std::vector<std::pair<uint64_t, Volume*>>& found;
};

struct AnyContact : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        found = found || point.getDistance() <= m_closestDistanceThreshold;
        return 0;
    }

    bool found = false;
};

uint64_t SerialOf(const std::unique_ptr<Volume>& volume) { return volume->serial; }

/// True when the bounds that the broadphase keeps for the other object lie wholly inside the core of a box, so the two
/// overlap for certain. A large trigger holds most of a crowd, and this spares the distance test for each soldier in
/// it.
bool Encloses(const btCollisionObject& box, const btCollisionObject& other) {
    const btBroadphaseProxy* bounds = other.getBroadphaseHandle();
    if (!bounds || box.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const btVector3 room = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithoutMargin();
    const btTransform& pose = box.getWorldTransform();
    const btVector3 center = pose.invXform((bounds->m_aabbMin + bounds->m_aabbMax) * 0.5f);
    const btVector3 half = (bounds->m_aabbMax - bounds->m_aabbMin) * 0.5f;
    const btVector3 reach = center.absolute() + pose.getBasis().transpose().absolute() * half;
    return reach.x() < room.x() && reach.y() < room.y() && reach.z() < room.z();
}

}  // namespace

constinit PerRun<PhysicsWorld> PhysicsWorld::Current;

PhysicsWorld::PhysicsWorld() : settings(Assets::Load<PhysicsSettings>("Physics")) {
    if (!settings) settings = std::make_shared<PhysicsSettings>();
    library.setGravity({0, 0, 0});
    library.setForceUpdateAllAabbs(false);
    // Pairs matter only to bodies, so they are sought in a step and not whenever a collider moves.
    broadphase.m_deferedcollide = true;
    Scenes::Loaded->Subscribe(WholeRun(), [this] {
        for (const auto& volume : volumes) volume->isScenery = volume->isScenery || volume->isNew;
    });
}

PhysicsWorld::~PhysicsWorld() {
    bodies.clear();
    for (const auto& volume : volumes) {
        if (volume->shape) library.removeCollisionObject(&volume->object);
        if (volume->node) volume->node->WatchPose(false);
    }
}

void PhysicsWorld::Add(Collider& collider) {
    Volume& volume = *volumes.emplace_back(std::make_unique<Volume>());
    volume.serial = ++lastSerial;
    volume.collider = &collider;
    volume.node = collider.Node();
    volume.isTrigger = collider.isTrigger;
    volume.object.setUserPointer(&volume);
    volume.object.setFriction(1);
    volume.object.forceActivationState(ISLAND_SLEEPING);
    volumeOfCollider[collider.Id().Bits()] = &volume;
    volumesOfNode[volume.node.Id().Bits()].emplace_back(volume.serial, &volume);
    volume.node->WatchPose(true);
    synchronisedPoses.reset();
    ++volumesVersion;
    hasUnseenVolumes = true;
}

void PhysicsWorld::Remove(const Collider& collider) {
    Volume* volume = Find(collider);
    if (!volume) return;
    if (volume->shape) library.removeCollisionObject(&volume->object);
    volumeOfCollider.erase(collider.Id().Bits());
    ForgetNodeOf(*volume);
    volumes.erase(std::ranges::lower_bound(volumes, volume->serial, {}, SerialOf));
    ++volumesVersion;
}

void PhysicsWorld::Invalidate(const Collider& collider) {
    Volume* volume = Find(collider);
    if (!volume) return;
    volume->isTrigger = collider.isTrigger;
    volume->needsShape = true;
    synchronisedPoses.reset();
    ++volumesVersion;
}

void PhysicsWorld::Add(RigidBody& body) { bodies.push_back(std::make_unique<SimulatedBody>(*this, body)); }

void PhysicsWorld::Remove(const RigidBody& body) {
    std::erase_if(bodies, [&](const auto& simulated) { return simulated->Is(body); });
}

Volume* PhysicsWorld::Find(const Collider& collider) {
    const auto found = volumeOfCollider.find(collider.Id().Bits());
    return found == volumeOfCollider.end() ? nullptr : found->second;
}

Volume* PhysicsWorld::Find(uint64_t serial) {
    const auto found = std::ranges::lower_bound(volumes, serial, {}, SerialOf);
    return found != volumes.end() && (*found)->serial == serial ? found->get() : nullptr;
}

void PhysicsWorld::ForgetNodeOf(const Volume& volume) {
    const auto found = volumesOfNode.find(volume.node.Id().Bits());
    if (found == volumesOfNode.end()) return;
    std::erase_if(found->second, [&](const Serial& entry) { return entry.second == &volume; });
    if (found->second.empty()) volumesOfNode.erase(found);
    if (volume.node) volume.node->WatchPose(false);
}

void PhysicsWorld::Synchronise() {
    if (synchronisedPoses == PoseChanges()) return;
    const auto isDue = [](const Volume& volume) {
        return volume.needsShape || volume.poseVersion != volume.node->PoseVersion();
    };
    TakeWatchedMoves(movedNodes);
    if (!synchronisedPoses) {
        for (const auto& volume : volumes)
            if (isDue(*volume)) Place(*volume);
    } else {
        // Only the volumes of nodes that have moved can be due, and they are placed in the same order as the rest.
        movedVolumes.clear();
        for (const Ref<SceneNode>& node : movedNodes)
            if (const auto found = volumesOfNode.find(node.Id().Bits()); found != volumesOfNode.end())
                std::ranges::copy(found->second, std::back_inserter(movedVolumes));
        std::ranges::sort(movedVolumes, {}, &Serial::first);
        movedVolumes.erase(std::ranges::unique(movedVolumes).begin(), movedVolumes.end());
        for (const auto& [serial, volume] : movedVolumes)
            if (isDue(*volume)) Place(*volume);
    }
    synchronisedPoses = PoseChanges();
}

void PhysicsWorld::Place(Volume& volume) {
    const SceneNode& node = *volume.node;
    if (volume.needsShape) volume.center = volume.collider->center;
    const btTransform pose = ToBullet(node.PointToWorld(volume.center), node.WorldRotation());
    volume.poseVersion = node.PoseVersion();
    const bool moved = !(pose == volume.object.getWorldTransform());
    volume.movedSinceStep = volume.movedSinceStep || moved;
    volume.object.setWorldTransform(pose);
    if (volume.needsShape || SquaredDistance(node.WorldScale(), volume.scale) > SquaredScaleTolerance) {
        Reshape(volume);
    } else if (volume.shape && moved) {
        UpdateBounds(volume);
    }
}

void PhysicsWorld::UpdateBounds(Volume& volume) {
    btVector3 low, high;
    volume.shape->getAabb(volume.object.getWorldTransform(), low, high);
    const btVector3 reach(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    low -= reach;
    high += reach;
    const bool within = volume.boundsLow.x() <= low.x() && volume.boundsLow.y() <= low.y() &&
                        volume.boundsLow.z() <= low.z() && high.x() <= volume.boundsHigh.x() &&
                        high.y() <= volume.boundsHigh.y() && high.z() <= volume.boundsHigh.z();
    if (within) return;
    if ((high - low).length2() >= LargestSquaredBounds) return library.updateSingleAabb(&volume.object);
    const btVector3 slack(BoundsSlack, BoundsSlack, BoundsSlack);
    volume.boundsLow = low - slack;
    volume.boundsHigh = high + slack;
    broadphase.setAabb(volume.object.getBroadphaseHandle(), volume.boundsLow, volume.boundsHigh, &dispatcher);
}

void PhysicsWorld::Reshape(Volume& volume) {
    ++volumesVersion;
    if (volume.shape) library.removeCollisionObject(&volume.object);
    volume.scale = volume.node->WorldScale();
    volume.shape = MakeShape(*volume.collider, volume.scale);
    volume.needsShape = false;
    volume.movedSinceStep = true;
    if (!volume.shape) return;
    volume.object.setCollisionShape(volume.shape.get());
    library.addCollisionObject(&volume.object, volume.isTrigger || volume.collider->Body() ? Passable : Obstacles,
                               Bodies);
    // What has not moved keeps the library's own bounds, so that bodies meet the still world as before.
    const btBroadphaseProxy& bounds = *volume.object.getBroadphaseHandle();
    volume.boundsLow = bounds.m_aabbMin;
    volume.boundsHigh = bounds.m_aabbMax;
}

/// A projectile is aimed after it is enabled, so its way begins where the code that launched it has left it.
void PhysicsWorld::NoteSweepStarts() {
    if (!std::exchange(hasUnseenVolumes, false)) return;
    for (const auto& volume : volumes)
        if (!volume->sweepStart) volume->sweepStart = volume->collider->WorldCenter();
}

void PhysicsWorld::Step() {
    secondsSinceStep -= Time::PhysicsStep;
    NoteSweepStarts();
    Synchronise();
    Simulate();
    Synchronise();
    contacts.Detect(*this);
    ForgetMoves();
    contacts.Deliver(*this);
}

void PhysicsWorld::Simulate() {
    for (const auto& body : bodies) body->BeforeStep();
    if (std::ranges::none_of(bodies, &SimulatedBody::IsDynamic)) return;
    library.stepSimulation(Time::PhysicsStep, 0);
    for (const auto& body : bodies) body->AfterStep();
}

void PhysicsWorld::ForgetMoves() {
    for (const auto& volume : volumes) {
        if (volume->movedSinceStep && !volume->isNew) {
            volume->isScenery = false;
            // What moves without a body would be an immovable wall: a walker must not stop a truck.
            if (volume->shape) volume->object.getBroadphaseHandle()->m_collisionFilterGroup = Passable;
        }
        volume->sweepStart = FromBullet(volume->object.getWorldTransform().getOrigin());
        volume->isNew = volume->movedSinceStep = false;
    }
}

void PhysicsWorld::ShowBodies(float frameSeconds) {
    secondsSinceStep = Clamp(secondsSinceStep + frameSeconds, 0.0f, Time::PhysicsStep);
    for (const auto& body : bodies) body->Show(secondsSinceStep);
}

std::vector<Volume*> PhysicsWorld::VolumesNear(const btVector3& low, const btVector3& high,
                                               const std::function<bool(const Volume&)>& keep) {
    // Filtering first leaves the sort only what the caller wants, often a few of many.
    nearby.clear();
    NearbyVolumes search(keep, nearby);
    broadphase.aabbTest(low, high, search);
    std::ranges::sort(nearby, {}, &Serial::first);
    std::vector<Volume*> found(nearby.size());
    std::ranges::transform(nearby, found.begin(), &Serial::second);
    return found;
}

namespace {

constexpr float Missed = std::numeric_limits<float>::infinity();

/// Where along the segment it enters the box, as a share of its length; `Missed` when it misses the box before `end`.
float Entry(const btVector3& from, const btVector3& way, const btDbvtVolume& box, float end) {
    float enter = 0, leave = end;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.Mins()[axis] - from[axis], high = box.Maxs()[axis] - from[axis];
        if (way[axis] == 0) {
            if (low > 0 || high < 0) return Missed;
            continue;
        }
        const float first = low / way[axis], second = high / way[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        if (enter > leave) return Missed;
    }
    return enter;
}

}  // namespace

void PhysicsWorld::RayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result) {
    // The library's own walk visits every volume along the whole segment; going nearest first, most of those behind
    // the first hit are passed over.
    const btVector3 way = to - from;
    const btTransform start(btMatrix3x3::getIdentity(), from), end(btMatrix3x3::getIdentity(), to);
    const auto visit = [&](const btDbvtNode* node) {
        if (const float entry = Entry(from, way, node->volume, result.m_closestHitFraction); entry != Missed)
            rayStack.emplace_back(entry, node);
    };
    rayStack.clear();
    for (const btDbvt& tree : broadphase.m_sets)
        if (tree.m_root) visit(tree.m_root);
    while (!rayStack.empty() && result.m_closestHitFraction > 0) {
        const auto [entry, node] = rayStack.back();
        rayStack.pop_back();
        if (entry > result.m_closestHitFraction) continue;
        if (node->isinternal()) {
            const size_t before = rayStack.size();
            visit(node->childs[0]);
            visit(node->childs[1]);
            // The nearer child goes on top.
            if (rayStack.size() == before + 2 && rayStack[before].first < rayStack[before + 1].first)
                std::swap(rayStack[before], rayStack[before + 1]);
            continue;
        }
        const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (result.needsCollision(object->getBroadphaseHandle()))
            btCollisionWorld::rayTestSingle(start, end, object, object->getCollisionShape(),
                                            object->getWorldTransform(), result);
    }
}

bool PhysicsWorld::AreTouching(btCollisionObject& a, btCollisionObject& b, float slack) {
    if (slack >= 0 && (Encloses(a, b) || Encloses(b, a))) return true;
    // Two convex shapes only need the distance between their cores, which is far cheaper than the penetration depth
    // that a contact test works out when they overlap.
    const auto* first = a.getCollisionShape();
    const auto* second = b.getCollisionShape();
    if (first->isConvex() && second->isConvex()) {
        const auto* convexA = static_cast<const btConvexShape*>(first);
        const auto* convexB = static_cast<const btConvexShape*>(second);
        btGjkEpaSolver2::sResults result;
        const btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
        if (btGjkEpaSolver2::Distance(convexA, a.getWorldTransform(), convexB, b.getWorldTransform(), guess, result))
            return result.distance - convexA->getMarginNonVirtual() - convexB->getMarginNonVirtual() <= slack;
        if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    }
    AnyContact contact;
    contact.m_closestDistanceThreshold = slack;
    library.contactPairTest(&a, &b, contact);
    return contact.found;
}

ON_PHASE(Physics) {
    if (PhysicsWorld::Current.Exists()) PhysicsWorld::Current->Step();
}

ON_PHASE(Services, AfterOtherHooks) {
    if (PhysicsWorld::Current.Exists()) PhysicsWorld::Current->NoteSweepStarts();
}

ON_PHASE(Pointer, AfterOtherHooks) {
    if (!PhysicsWorld::Current.Exists()) return;
    PhysicsWorld::Current->NoteSweepStarts();
    PhysicsWorld::Current->ShowBodies(Time::Delta());
}
