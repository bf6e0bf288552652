/*
 * Widens a projectile's hit into a blast around HitPoint and adds a sound and a strong vibration
 * to the impact effect. The base class still runs the flight and calls these overrides on contact.
 */
#include "game/battle/player/ammunition/area_of_effect.h"

#include "engine/audio/sound_clip.h"
#include "engine/base/random.h"
#include "game/battle/units/blast.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/vibration_manager.h"

namespace Player::AmmunitionSystem {

DEFINE_TYPE(AreaOfEffect) {
    FIELD(aoeRadius);
    FIELD(explosionSound);
}

// The struck collider does not matter, only the place. While explosive ammunition is active, the
// base calls DoExplosiveDamage instead, with its own radius.
void AreaOfEffect::CheckDamageableTarget(Ref<Collider>) {
    const int32_t hits = Blast{HitPoint, aoeRadius, Damage}.Hit(DealsDamageTo(), Blast::Reach::ReferencesToo);
    if (hits > 0) Log::Info("group kill {}", hits);
    SetGroupKill(hits);
}

void AreaOfEffect::ShowEffect(Ref<Collider> other) {
    Ammunition::ShowEffect(other);
    AudioManager::Instance()->PlayCombatAudio(explosionSound, AudioManager::PlayMode::Single, 1,
                                              Random::Range(0.6f, 1.0f));
    VibrationManager::Instance()->HapticHeavy();
}

}  // namespace Player::AmmunitionSystem
