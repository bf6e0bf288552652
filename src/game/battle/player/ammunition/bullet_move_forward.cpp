/*
 * Flies a purely visual tracer and sends it back to its pool near the point that one ray found at
 * spawn. That point stays fixed for the whole flight, even if the thing struck moves on; with no
 * hit, distance never ends it.
 */
#include "game/battle/player/ammunition/bullet_move_forward.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/core/pools/object_pooler.h"

namespace {
constexpr float TracerRange = 1000;
constexpr float BurnOutDistance = 20;
}  // namespace

DEFINE_TYPE(BulletMoveForward) { FIELD(velocity); }

DEFINE_TYPE(BulletMoveForwardTracer) {
    FIELD(animator);
    FIELD(destroyedEffect);
}

void BulletMoveForwardTracer::OnPoolSpawn() {
    if (animator) animator->SetBool("isLive", true);
    lastFrameDistanceToTarget = INFINITY;
    const auto hit = Physics::Raycast(Node()->Position(), Node()->Forward(), TracerRange, ~LayerMask::Of({"Planes"}));
    _hitPoint = hit ? std::optional(hit->point) : std::nullopt;
}

void BulletMoveForwardTracer::OnFrame() {
    BulletMoveForward::OnFrame();
    // A frame without time leaves the distance unchanged, which the test below would take for
    // having passed the point.
    if (!_hitPoint || Time::Delta() == 0) return;
    const float distance = Distance(Node()->Position(), *_hitPoint);
    // A fast tracer can jump the burn-out zone: 45 short in one frame and 55 beyond in the next,
    // the distance has grown, so it has passed.
    const bool hasPassed = distance >= std::exchange(lastFrameDistanceToTarget, distance);
    if (distance <= BurnOutDistance || hasPassed) Get<Utilities::PoolObject>()->GoToPool();
}

void BulletMoveForwardTracer::OnGoToPool() {
    // A return that was timed in this life must not cut the next one short.
    Get<Utilities::PoolObject>()->CancelAllCalls();
    if (animator) animator->SetBool("isLive", false);
    if (destroyedEffect) Utilities::ObjectPooler::Instance()->Spawn(destroyedEffect, Node()->Position());
}
