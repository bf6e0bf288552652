/*
 * Moves a node along a parabola frame by frame and sets off a blast where it lands. Leap stores
 * the path and resets the progress, OnFrame advances it until it reaches 1, and Explode then plays
 * the effects and kills up to four victims.
 */
#include "game/battle/units/bosses/leap_module.h"

#include "engine/audio/sound_clip.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/infantry/troop_grenade.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/pools/object_pooler.h"

namespace Enemy::Nav_AI {

namespace {
constexpr int32_t MostVictims = 4;
}

DEFINE_TYPE(LeapModule) {
    FIELD(leapExplosionEffect).Required();
    FIELD(damageRadius);
    FIELD(explosionSound);
}

void LeapModule::Leap(Vec3 target, float height, float leapMinSpeed, float leapMaxSpeed) {
    startPosition = Node()->Position();
    targetPosition = target;
    leapHeight = height;
    minSpeed = leapMinSpeed;
    maxSpeed = leapMaxSpeed;
    interpolation = 0;
}

void LeapModule::OnFrame() {
    if (!IsLeaping()) return;
    // With speeds 50 and 100 this gives 100 percent a second at either end and 50 in the middle.
    // The minimum must be above zero, or the leap would stall on nearing the top.
    const float percentPerSecond = minSpeed + maxSpeed * std::abs(0.5f - interpolation);
    interpolation = Clamp01(interpolation + Time::Delta() * percentPerSecond / 100);
    Node()->SetPosition(TroopGrenade::SampleParabola(startPosition, targetPosition, leapHeight, interpolation));
    // True only in the frame that completes the leap, so it explodes once.
    if (!IsLeaping()) Explode();
}

void LeapModule::Explode() {
    AudioManager::Instance()->PlayCombatAudio(explosionSound);
    Utilities::ObjectPooler::Instance()->Spawn(leapExplosionEffect, Node()->Position());
    StrikeAround(Node(), damageRadius, MostVictims,
                 [](Damageable& target) { target.InstaDeath(DamageSource::EnemyGrenade); });
}

}  // namespace Enemy::Nav_AI
