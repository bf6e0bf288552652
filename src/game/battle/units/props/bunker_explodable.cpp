/*
 * Blows up a bunker once, after a delay, with animation, sound, vibration, camera shake and a
 * pooled effect. The delay starts either at OnStart, if explodeWithTime is set, or when
 * ExplodeWithDelay is called.
 */
#include "game/battle/units/props/bunker_explodable.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/cameras/camera_shake.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/pools/object_pooler.h"

DEFINE_TYPE(BunkerExplodable) {
    type.Needs<AudioSource>();
    type.Needs<ImpulseSource>();
    FIELD(explodeWithTime);
    FIELD(explodeTime);
    FIELD(explosionFx).Required();
    FIELD(explosionSpawnPos).Required();
    FIELD(explosionSound);
    FIELD(alliedBrowning);
    OPERATION(ExplodeWithDelay);
}

void BunkerExplodable::OnStart() {
    if (explodeWithTime) StartRoutine(Explode());
}

void BunkerExplodable::ExplodeWithDelay(float delay) {
    // Replaces the configured time, and must come before the routine starts, because Explode reads
    // its wait from this field.
    explodeTime = delay;
    StartRoutine(Explode());
}

Routine BunkerExplodable::Explode() {
    co_await Seconds(explodeTime);
    // The gun is optional, and is switched off only when the wait is over, together with the
    // blast.
    if (alliedBrowning) alliedBrowning->SetActive(false);
    Get<Animator>()->SetTrigger("explode");
    Get<AudioSource>()->PlayOneShot(explosionSound);
    VibrationManager::Instance()->HapticHeavy();
    Utilities::ObjectPooler::Instance()->Spawn(explosionFx, explosionSpawnPos->Position());
    Get<ImpulseSource>()->GenerateImpulse();
}
