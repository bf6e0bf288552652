/*
 * Readies pooled bombs for a new fall and lets mortar shells burst at a set height. A spawn clears
 * what the last flight left behind, and a shell also gets a downward speed and a time limit. Below
 * the height, it hurts the nearest targets up to a cap, shows its effect and returns to the pool.
 * A trigger contact before that ends the flight through the base class.
 */
#include "game/battle/player/ammunition/bombs.h"

#include "engine/audio/sound_clip.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/units/spawning/area_spawner.h"
#include "game/core/audio/audio_manager.h"

namespace Player::AmmunitionSystem::Ammunitions {

namespace {
constexpr float WhistleVolume = 0.2f;
constexpr float ShellSpeed = 20;
constexpr float ShellSeconds = 4;
}  // namespace

DEFINE_TYPE(FreeFallBomb) {
    type.Needs<RigidBody>();
    FIELD(fallingSound);
    FIELD(damage);
}

void FreeFallBomb::OnPoolSpawn() {
    Damage = damage;
    // Left true from the last flight, it would make RegisterContact refuse the new one's first
    // contact.
    IsCollided = false;
    Get<RigidBody>()->velocity = Vec3::Zero;
    AudioManager::Instance()->PlayCombatAudio(fallingSound, AudioManager::PlayMode::Single, WhistleVolume);
}

DEFINE_TYPE(MortarShell) {
    FIELD(areGroupKillsCounted);
    FIELD(aoeMaximumKillCount);
}

void MortarShell::OnPoolSpawn() {
    FreeFallBomb::OnPoolSpawn();
    // Has to follow the base call, which sets the velocity to zero.
    Get<RigidBody>()->velocity = Vec3::Down * ShellSpeed;
    // Returns a shell that meets nothing; going to the pool cancels the call.
    CallAfter(ShellSeconds, &Ammunition::DestroyBullet);
}

void MortarShell::OnPhysicsStep() {
    const Vec3 position = Node()->Position();
    // The height is tested first, because RegisterContact marks the shell as spent and must not
    // run while it is still above.
    if (position.y >= ExplodeAtYPosition || !RegisterContact()) return;
    // A physics step can carry the shell past the height, and NearestTargets measures from the
    // node, so it is put back before the damage.
    Node()->SetPosition(position.WithY(ExplodeAtYPosition));
    CheckDamageableTarget({});
    ShowEffect({});
    DestroyBullet();
}

void MortarShell::DoExplosiveDamage() {
    // A shell that is only for show stays harmless under explosive ammunition.
    if (DealsDamage) FreeFallBomb::DoExplosiveDamage();
}

void MortarShell::CheckDamageableTarget(Ref<Collider>) {
    if (!DealsDamage) return;
    int32_t hits = 0;
    for (const auto& target : NearestTargets()) {
        if (!target->IsOneOf(DealsDamageTo()) || target->IsDead()) continue;
        target->TakeDamage(Damage, DamageSource::None, DamageType::None);
        ++*AreaSpawner::MortarKillCount;
        ++hits;
    }
    if (areGroupKillsCounted) SetGroupKill(hits);
}

std::vector<Ref<Damageable>> MortarShell::NearestTargets() const {
    const Vec3 center = Node()->Position();
    std::vector<Ref<Damageable>> targets;
    for (const auto& collider : Physics::OverlapSphere(center, aoeRadius, LayerMask::Of({"Damageables"}))) {
        const auto target = collider->Get<Damageable>();
        const bool counts = target && collider->Node()->tag != "Booster";
        // A target with several colliders turns up more than once in the overlap but must be hurt
        // only once.
        if (counts && std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
    }
    std::ranges::stable_sort(
        targets, {}, [center](Ref<Damageable> target) { return SquaredDistance(target->Node()->Position(), center); });
    // The clamp keeps resize from adding empty references: a cap of 3 keeps 3 of 5 targets, or
    // both of 2, and a negative cap keeps none.
    targets.resize(Clamp(aoeMaximumKillCount, 0, Count(targets)));
    return targets;
}

}  // namespace Player::AmmunitionSystem::Ammunitions
