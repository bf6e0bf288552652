/*
 * Holds the blast that grenades and rockets share: shake, sound and pooled effect in
 * ShowExplosion, and damage through HurtPlayer or StrikeAround. The derived projectile decides
 * when to burst and which of the two to use.
 */
#include "game/battle/units/infantry/troop_projectile.h"

#include "engine/audio/sound_clip.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/camera_shake.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/units/damageable.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/pools/object_pooler.h"

namespace Enemy::Nav_AI {

DEFINE_TYPE(TroopProjectile) {
    FIELD(playerDamage);
    FIELD(damageRadius);
    FIELD(explosionSoundEffect);
    FIELD(explosionVisualEffect).Required();
}

void TroopProjectile::ShowExplosion(float volume) {
    if (const Ref<ImpulseSource> shake = Get<ImpulseSource>()) shake->GenerateImpulse();
    AudioManager::Instance()->PlayCombatAudio(explosionSoundEffect, AudioManager::PlayMode::Single, volume);
    Utilities::ObjectPooler::Instance()->Spawn(explosionVisualEffect, Node()->Position());
}

void TroopProjectile::HurtPlayer() {
    Player::PlayerManagerSingleton::Instance()->TakeDamage(playerDamage, false, Node());
}

// Colliders are taken in the order the query returns them, not sorted by distance. Only a strike
// lowers the count, so skipped colliders don't use it up. `most` must be at least 1, because the
// loop stops on reaching exactly 0.
void StrikeAround(Ref<SceneNode> source, float radius, int32_t most, const std::function<void(Damageable&)>& strike) {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(source->Position(), radius)) {
        const Ref<Damageable> target = Damageable::BehindCollider(collider);
        if (!target || target->IsDead() || target->Node()->IsBelow(source)) continue;
        strike(*target);
        if (--most == 0) return;
    }
}

}  // namespace Enemy::Nav_AI
