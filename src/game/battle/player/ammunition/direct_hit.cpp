/*
 * Settles a bullet's target with one ray at launch, then delivers the hit in the physics step that
 * carries the bullet past the struck point. A ray that meets nothing leaves CheckCollision idle
 * for the whole flight.
 */
#include "game/battle/player/ammunition/direct_hit.h"

namespace Player::AmmunitionSystem {

LayerMask ShootableLayers() { return ~LayerMask::Of({"CommandAreas", "Projectiles"}); }

DEFINE_TYPE(DirectHit) {}

void DirectHit::GoLive() {
    TakeOff(lifeTime);
    DoRaycastAndPickTarget();
}

void DirectHit::PickTargetAhead(Ref<SceneNode> origin) {
    RcHit = Physics::Raycast(origin->Position(), origin->Forward(), maxRange, ShootableLayers());
    if (RcHit) HitPoint = RcHit->point;
}

void DirectHit::OnPhysicsStep() {
    Advance(Time::PhysicsStep * velocity);
    CheckCollision();
}

void DirectHit::CheckCollision() {
    if (!RcHit || IsCollided) return;
    // The sign tells the side: a point 3 ahead gives a positive product, and after a step of 5 it
    // lies 2 behind and gives a negative one, so no speed can skip the hit.
    const bool hasPassed = Dot(HitPoint - Node()->Position(), Node()->Forward()) < 0;
    if (hasPassed) DoCollision();
}

void DirectHit::DoCollision() {
    IsCollided = true;
    if (IsExplosiveAmmoActive()) DoExplosiveDamage();
    // The target may have gone, or returned to its pool, while the bullet was on its way.
    if (const auto struck = RcHit->collider) {
        if (struck->Node()->IsActive()) CheckDamageableTarget(struck);
        ShowEffect(struck);
    }
    DestroyBullet();
}

}  // namespace Player::AmmunitionSystem
