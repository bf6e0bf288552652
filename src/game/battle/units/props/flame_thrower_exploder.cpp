/*
 * Sets off an explosion at its node and scatters fires on the ground around it. Explode plays the
 * sound, spawns two pooled effects, deals the damage through a Blast and then calls LightFire once
 * for each fire.
 */
#include "game/battle/units/props/flame_thrower_exploder.h"

#include "engine/audio/sound_clip.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "game/battle/units/blast.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/behaviours/disable_after_delay.h"
#include "game/core/pools/object_pooler.h"

using Utilities::ObjectPooler;

namespace {
constexpr float FireballSeconds = 3;
constexpr float GroundSearchHeight = 5;
}  // namespace

DEFINE_TYPE(FlameThrowerExploder) {
    FIELD(damage);
    FIELD(damageRadius);
    FIELD(explosionSoundEffect);
    FIELD(explosionVisualEffect).Required();
    FIELD(explosionVisualEffect2).Required();
    FIELD(fireVisiualEffect1).Required();
    FIELD(fireCount);
    FIELD(fireMaxDistance);
}

void FlameThrowerExploder::Explode() {
    const Vec3 center = Node()->Position();
    AudioManager::Instance()->PlayCombatAudio(explosionSoundEffect);
    // The fireball may fail to spawn, so the timer is added only to one that exists.
    if (const auto fireball = ObjectPooler::Instance()->Spawn(explosionVisualEffect, center)) {
        fireball->Add<DisableAfterDelay>()->DisableAfter(FireballSeconds);
    }
    ObjectPooler::Instance()->Spawn(explosionVisualEffect2, center);
    Blast{center, damageRadius, damage}.HitEverything(DamageSource::FlameThrowerExplosion);
    for (int32_t fire = 0; fire < fireCount; ++fire) LightFire();
}

void FlameThrowerExploder::LightFire() {
    // The sideways part of the random offset decides where the fire burns; its height only moves
    // the start of the ray. The lift keeps that start above the node unless the offset reaches
    // more than 5 down.
    const Vec3 above = Node()->Position() + Random::InSphere() * fireMaxDistance + Vec3::Up * GroundSearchHeight;
    const auto ground = Physics::Raycast(above, Vec3::Down, Physics::Far, LayerMask::Of({"Default"}));
    // No ground below means no fire, so fewer than fireCount may burn.
    if (ground) ObjectPooler::Instance()->Spawn(fireVisiualEffect1, ground->point);
}
