/*
 * Sorts crash contacts and builds the dive of a falling plane.
 */
#include "game/battle/units/aircraft/crash.h"

#include "game/battle/player/ammunition/ammunition.h"

bool Crash::IsScenery(Ref<Collider> collider) {
    return !collider->Get<Player::AmmunitionSystem::Ammunition>() && !Damageable::BehindCollider(collider);
}

Tween Crash::NoseDown(Ref<SceneNode> plane, Vec3 degrees) {
    const Rotation now = plane->WorldRotation();
    // Wrapping the turn in the current rotation and its inverse expresses a turn about the plane's
    // own axes in world space.
    return Tween::By(RotationOf(plane), now * Rotation::Euler(degrees) * now.Inverse(), 1);
}
