/*
 * Answers ray, sphere and overlap queries against the current physics world, which is synchronised
 * first so that moved nodes count. A cast sets up a Search and a listener that feeds Bullet's
 * results into it; the Search keeps one hit for each volume and sorts them by distance. Ball gives
 * casts their test for colliders around the start, and overlaps their exact test.
 */
#include "engine/physics/physics.h"

#include "engine/physics/bullet_maths.h"
#include "engine/physics/physics_world.h"

namespace {

// A ray starts from a ball of radius zero, which is raised to this so that the start can be tested
// like any other.
constexpr float PointRadius = 1e-4f;

/// A ball that is in no world, to test volumes against.
class Ball {
public:
    Ball(Vec3 center, float radius) : shape(std::max(radius, PointRadius)) {
        object.setCollisionShape(&shape);
        object.setWorldTransform(ToBullet(center, Rotation::Identity));
    }

    bool Touches(Volume& volume) {
        btVector3 low, high;
        shape.getAabb(object.getWorldTransform(), low, high);
        // The volume must have a shape, since only then is it in the broadphase; those that a
        // broadphase search finds qualify.
        const btBroadphaseProxy& box = *volume.object.getBroadphaseHandle();
        return TestAabbAgainstAabb2(low, high, box.m_aabbMin, box.m_aabbMax) &&
               PhysicsWorld::Current->AreTouching(object, volume.object);
    }

    // `object` points to this member, so a copied Ball would still refer to the shape of the
    // first.
    btSphereShape shape;
    btCollisionObject object;
};

/// Gathers the nearest hit on each volume along a straight way.
class Search {
public:
    // The direction may have any length. A negative distance is clamped to zero, and IsPossible
    // then refuses the cast.
    Search(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers)
        : start(origin, radius),
          origin(origin),
          way(direction.Normalized() * Clamp(distance, 0.0f, Physics::Far)),
          layers(layers) {
        // Done before any hit is tested, because both the cast and the test at the start read the
        // volumes' present places.
        PhysicsWorld::Current->Synchronise();
    }

    bool IsPossible() const { return origin.IsFinite() && way.IsFinite() && way != Vec3::Zero; }

    bool Sees(const btBroadphaseProxy* proxy) const {
        const Volume* volume = Volume::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return volume && layers.Has(volume->node->layer);
    }

    /// False when the hit does not count.
    bool Add(const btCollisionObject* object, float fraction, Vec3 point, btVector3 normal, bool normalIsInWorld) {
        Volume& volume = *Volume::Of(object);
        // Touching the ball at the start means that the cast begins inside this collider. False
        // keeps the listener from shortening the search, so what lies beyond can still be found.
        if (start.Touches(volume)) return false;
        // Only the rotation is applied, as a direction has no position.
        if (!normalIsInWorld) normal = object->getWorldTransform().getBasis() * normal;
        // The fraction is a share of the way: 0.25 of a way 20 long is a distance of 5.
        const RayHit hit{volume.collider, point, FromBullet(normal).Normalized(), way.Length() * fraction};
        // A mesh may report several triangles. The first hit is stored as it is, and later ones
        // replace it only if nearer.
        RayHit& nearest = hits.try_emplace(volume.serial, hit).first->second;
        if (hit.distance < nearest.distance) nearest = hit;
        return true;
    }

    std::vector<RayHit> NearestFirst() const {
        std::vector<RayHit> sorted;
        for (const auto& [serial, hit] : hits) sorted.push_back(hit);
        // The map runs in the order of serials, and a stable sort keeps that order among equal
        // distances.
        std::ranges::stable_sort(sorted, {}, &RayHit::distance);
        return sorted;
    }

    Ball start;
    const Vec3 origin;
    const Vec3 way;

private:
    LayerMask layers;
    std::map<uint64_t, RayHit> hits;
};

struct RayListener : btCollisionWorld::RayResultCallback {
    RayListener(Search& cast, bool wantsAll) : cast(cast), wantsAll(wantsAll) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return cast.Sees(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalIsInWorld) override {
        const Vec3 point = cast.origin + cast.way * hit.m_hitFraction;
        // Shortening the fraction lets the world pass over what lies further. When all are wanted
        // it stays at its full length, so volumes behind the first hit are reported too.
        if (cast.Add(hit.m_collisionObject, hit.m_hitFraction, point, hit.m_hitNormalLocal, normalIsInWorld) &&
            !wantsAll)
            m_closestHitFraction = hit.m_hitFraction;
        return m_closestHitFraction;
    }

    Search& cast;
    bool wantsAll;
};

struct SweepListener : btCollisionWorld::ConvexResultCallback {
    explicit SweepListener(Search& cast) : cast(cast) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return cast.Sees(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalIsInWorld) override {
        // Despite its name, the hit point of a convex sweep comes in world space, so it is passed
        // on without a transform.
        if (cast.Add(hit.m_hitCollisionObject, hit.m_hitFraction, FromBullet(hit.m_hitPointLocal), hit.m_hitNormalLocal,
                     normalIsInWorld))
            m_closestHitFraction = hit.m_hitFraction;
        return m_closestHitFraction;
    }

    Search& cast;
};

std::vector<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers, bool wantsAll) {
    Search cast(origin, 0, direction, distance, layers);
    RayListener listener(cast, wantsAll);
    // A cast that is not possible leaves no hits, and the result is empty.
    if (cast.IsPossible()) PhysicsWorld::Current->RayTest(ToBullet(origin), ToBullet(origin + cast.way), listener);
    return cast.NearestFirst();
}

// Even a search for the nearest may gather several hits, since volumes can be met out of order;
// this relies on the sorted list.
std::optional<RayHit> First(const std::vector<RayHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    return First(CastRay(origin, direction, distance, layers, false));
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    return CastRay(origin, direction, distance, layers, true);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers) {
    Search cast(origin, radius, direction, distance, layers);
    SweepListener listener(cast);
    if (cast.IsPossible())
        PhysicsWorld::Current->Library().convexSweepTest(&cast.start.shape, ToBullet(origin, Rotation::Identity),
                                                         ToBullet(origin + cast.way, Rotation::Identity), listener);
    return First(cast.NearestFirst());
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    PhysicsWorld& world = *PhysicsWorld::Current;
    world.Synchronise();
    Ball ball(center, radius);
    // The cube around the ball picks the candidates, in the order of their serials; the ball's own
    // test then drops those that only reach into its corners.
    const Vec3 reach = Vec3::One * radius;
    std::vector<Ref<Collider>> colliders;
    for (Volume* volume : world.VolumesNear(ToBullet(center - reach), ToBullet(center + reach)))
        if (layers.Has(volume->node->layer) && ball.Touches(*volume)) colliders.push_back(volume->collider);
    return colliders;
}
