/*
 * Works out in each step which volumes touch, and compares them with those of the step before.
 * Detect sweeps moving triggers along their way, probes the volumes that have listeners where they
 * now stand, and records the differences as changes, which Deliver sends out. Changes hold serials
 * and not pointers, since a listener may remove a volume that a later change names. Detect reads
 * the moves and sweep starts of the step, so the world may forget them only afterwards.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/physics/bullet_maths.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fault.h"

namespace {

/// The solver keeps a resting body a hair off the ground.
constexpr float ContactSlack = 0.03f;

std::vector<Ref<ContactListener>> ListenersOf(const Volume& volume) {
    std::vector<Ref<ContactListener>> listeners = volume.node->GetAll<ContactListener>();
    // A body on the volume's own node is skipped, or its listeners would be told twice.
    if (volume.body && volume.body->Node() != volume.node)
        std::ranges::copy(volume.body->Node()->GetAll<ContactListener>(), std::back_inserter(listeners));
    return listeners;
}

bool IsHeard(Volume& volume) {
    // Most frames add and remove no component anywhere, and then no volume need look at its nodes.
    const uint64_t version = SceneNode::ComponentsVersion();
    if (std::exchange(volume.listenersSoughtAt, version) == version) return volume.hasListeners;
    // A component that came or went elsewhere also leads here, so the full search waits until the
    // count on these nodes differs.
    const int32_t components =
        volume.node->ComponentCount() + (volume.body ? volume.body->Node()->ComponentCount() : 0);
    if (std::exchange(volume.searchedComponents, components) != components)
        volume.hasListeners = !ListenersOf(volume).empty();
    return volume.hasListeners;
}

// Placing a new volume marks it as moved, so `isNew` is asked too; otherwise freshly loaded
// scenery would be tested against itself.
bool IsStill(const Volume& volume) { return volume.isScenery && (volume.isNew || !volume.movedSinceStep); }

bool MayTouch(const PhysicsWorld& world, const Volume& a, const Volume& b) {
    // At least one side must be a trigger or belong to a body.
    if (!a.isTrigger && !b.isTrigger && !a.body && !b.body) return false;
    if (a.node == b.node || (a.body && a.body == b.body) || (IsStill(a) && IsStill(b))) return false;
    return world.Settings().MayTouch(a.node->layer, b.node->layer);
}

struct EarliestHit : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool) override {
        // The fraction must be stored and not just returned, as hasHit() looks for one below 1. A
        // mesh may report several triangles, hence the minimum.
        return m_closestHitFraction = std::min(m_closestHitFraction, hit.m_hitFraction);
    }
};

struct Passing {
    float fraction;
    Volume* other;
};

/// What a convex volume met on its way from the last step, the earliest first.
std::vector<Passing> PassingsOf(PhysicsWorld& world, Volume& volume) {
    const btTransform& end = volume.object.getWorldTransform();
    // The start takes the present rotation, so the sweep covers the movement but no turn.
    const btTransform start(end.getBasis(), ToBullet(*volume.sweepStart));
    btVector3 low, high;
    volume.shape->calculateTemporalAabb(start, end.getOrigin() - start.getOrigin(), {0, 0, 0}, 1, low, high);
    std::vector<Passing> passings;
    const auto mayTouch = [&](const Volume& other) { return MayTouch(world, volume, other); };
    for (Volume* other : world.VolumesNear(low, high, mayTouch)) {
        // Each volume gets a fresh result, so a near hit does not hide what lies behind it.
        EarliestHit hit;
        btCollisionWorld::objectQuerySingle(static_cast<btConvexShape*>(volume.shape.get()), start, end, &other->object,
                                            other->shape.get(), other->object.getWorldTransform(), hit, 0);
        if (hit.hasHit()) passings.push_back({hit.m_closestHitFraction, other});
    }
    // Stable, so that hits at equal fractions stay in the order of their serials.
    std::ranges::stable_sort(passings, {}, &Passing::fraction);
    return passings;
}

using Message = void (ContactListener::*)(Ref<Collider>);

void Tell(const std::vector<Ref<ContactListener>>& listeners, Message message, Ref<Collider> other) {
    for (const Ref<ContactListener>& listener : listeners) Guarded("contact", [&] { (*listener.*message)(other); });
}

}  // namespace

// The pair is the same whichever side found it: serials 7 and 3 give {3, 7} both ways.
ContactTracker::Pair ContactTracker::PairOf(const Volume& a, const Volume& b) {
    return std::minmax(a.serial, b.serial);
}

void ContactTracker::Detect(PhysicsWorld& world) {
    touching.clear();
    begun.clear();
    // Only triggers sweep and only what is heard probes, so the rest of the world is passed over until a volume or a
    // component comes or goes.
    const std::pair version{world.VolumesVersion(), SceneNode::ComponentsVersion()};
    // Removing a volume raises the world's version, so the list is rebuilt before a pointer to a
    // removed volume could be used.
    if (std::exchange(candidatesAt, version) != version) {
        candidates.clear();
        for (const auto& volume : world.Volumes()) {
            if (volume->shape && ((volume->isTrigger && volume->shape->isConvex()) || IsHeard(*volume)))
                candidates.push_back(volume.get());
        }
    }
    // All sweeps run before the first probe. A new pair that both find is thus noted with its
    // rewind, and `begun` holds back the second change.
    std::vector<Volume*> probes;
    for (Volume* volume : candidates) {
        const bool swept = volume->isTrigger && volume->movedSinceStep && volume->shape->isConvex() &&
                           world.Settings().swept.Has(volume->node->layer);
        // A volume stopped on its way is not probed at the end of it, where it would touch things
        // behind the wall.
        if (swept && Sweep(world, *volume)) continue;
        if (IsHeard(*volume)) probes.push_back(volume);
    }
    for (Volume* volume : probes) Probe(world, *volume);
    // Most pairs are noted in order already: each probe finds the others in the order of their serials.
    if (!std::ranges::is_sorted(touching)) std::ranges::sort(touching);
    touching.erase(std::ranges::unique(touching).begin(), touching.end());
    // Both lists must be sorted here. If {1, 2} and {1, 3} touched before and only {1, 3} does
    // now, {1, 2} has ended.
    std::ranges::set_difference(touchedBefore, touching, std::back_inserter(ended));
    for (const Pair& pair : ended) changes.push_back({pair.first, pair.second, false, {}});
    ended.clear();
    // This step's pairs become the history that the next step is compared with.
    std::swap(touchedBefore, touching);
}

bool ContactTracker::Sweep(PhysicsWorld& world, Volume& volume) {
    const Vec3 way = FromBullet(volume.object.getWorldTransform().getOrigin()) - *volume.sweepStart;
    // A volume that only turned or changed its shape has no way to sweep; false leaves it to the
    // probe.
    if (way == Vec3::Zero) return false;
    for (const auto& [fraction, other] : PassingsOf(world, volume)) {
        // What it touched already cannot stop it, so a trigger can leave a wall in which it stood.
        if (TouchedBefore(PairOf(volume, *other))) continue;
        // The factor is negative: a hit at 0.25 of a way 8 long leads back by 6 from its end.
        Note(volume, *other, way * (fraction - 1));
        if (!other->isTrigger) return true;
    }
    return false;
}

void ContactTracker::Probe(PhysicsWorld& world, Volume& volume) {
    const btBroadphaseProxy& box = *volume.object.getBroadphaseHandle();
    const auto mayTouch = [&](const Volume& other) { return MayTouch(world, volume, other); };
    for (Volume* other : world.VolumesNear(box.m_aabbMin, box.m_aabbMax, mayTouch)) {
        // The slack is for solid pairs; a trigger has to be reached in full.
        const float slack = volume.isTrigger || other->isTrigger ? 0 : ContactSlack;
        // If neither has moved since the last step, the earlier answer still holds and the exact
        // test is spared.
        const bool touches = volume.movedSinceStep || other->movedSinceStep
                                 ? world.AreTouching(volume.object, other->object, slack)
                                 : TouchedBefore(PairOf(volume, *other));
        if (touches) Note(volume, *other);
    }
}

void ContactTracker::Note(const Volume& mover, const Volume& other, std::optional<Vec3> rewind) {
    const Pair pair = PairOf(mover, other);
    const bool began = !TouchedBefore(pair);
    // Two probes may find the same pair. Duplicates in `touching` are removed later, but a
    // beginning must be recorded only once.
    if (began && !begun.insert(pair).second) return;
    touching.push_back(pair);
    if (began) changes.push_back({mover.serial, other.serial, true, rewind});
}

void ContactTracker::Deliver(PhysicsWorld& world) {
    // The list is taken out first, so nothing that a listener sets off can alter it during the
    // loop.
    for (const Change& change : std::exchange(changes, {})) {
        // Looked up anew for each change, as an earlier listener may have removed either volume.
        Volume *mover = world.Find(change.mover), *other = world.Find(change.other);
        if (mover && other) Deliver(change, *mover, *other);
    }
}

void ContactTracker::Deliver(const Change& change, Volume& mover, Volume& other) {
    const bool solid = !mover.isTrigger && !other.isTrigger;
    // Solid pairs have no message for their end.
    if (solid && !change.began) return;
    const Message message = solid          ? &ContactListener::OnContact
                            : change.began ? &ContactListener::OnTriggerEnter
                                           : &ContactListener::OnTriggerExit;

    // The first listener may end either volume, so all that the second needs is taken now.
    const Ref<Collider> moverCollider = mover.collider, otherCollider = other.collider;
    const std::vector<Ref<ContactListener>> moverListeners = ListenersOf(mover), otherListeners = ListenersOf(other);
    // With a body, its node is the one to move, and the collider's follows.
    const Ref<SceneNode> node = mover.body ? mover.body->Node() : mover.node;
    const bool passesThrough = change.rewind && other.isTrigger;
    const Vec3 wayEnd = node->Position();
    if (change.rewind) node->SetPosition(wayEnd + *change.rewind);
    // Something solid ends the way here, so the next sweep must start from this point and not from
    // the end that ForgetMoves has stored.
    if (change.rewind && !passesThrough) mover.sweepStart = moverCollider->WorldCenter();
    // Read back from the node, so that the comparison below is between two values obtained in the
    // same manner.
    const Vec3 contact = node->Position();

    Tell(moverListeners, message, otherCollider);
    Tell(otherListeners, message, moverCollider);
    // After a trigger the mover goes on to the end of its way, unless a listener has moved it or
    // switched it off.
    if (passesThrough && node->IsActive() && node->Position() == contact) node->SetPosition(wayEnd);
}
