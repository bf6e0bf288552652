/*
 * Sets off a booster's charge: sound, effect and blast, then the removal of its node. Derived
 * types supply the charge and decide when DealDamage is called.
 */
#include "game/battle/player/boosters/booster.h"

#include "engine/audio/sound_clip.h"
#include "game/battle/units/blast.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/settings/scene_settings.h"

namespace Player::BoosterSystem {

DEFINE_TYPE(Booster) {}

DEFINE_TYPE(AoeDamageBooster) {
    FIELD(explosionSoundEffect);
    FIELD(explosionVisualEffect).Required();
}

void AoeDamageBooster::DealDamage() {
    // The flag goes up before the blast, so a second touch, or a call that the blast itself brings
    // about, ends here.
    if (std::exchange(_isTriggered, true)) return;
    const Charge charge = ChargeIn(*SceneSettings::Instance());
    AudioManager::Instance()->PlayCombatAudio(explosionSoundEffect);
    Utilities::ObjectPooler::Instance()->Spawn(explosionVisualEffect, Node()->Position());
    Blast{Node()->Position() + explosionMargin, charge.radius, charge.damage}.HitEverything(DamageSource::None);
    Node()->Destroy();
}

}  // namespace Player::BoosterSystem
