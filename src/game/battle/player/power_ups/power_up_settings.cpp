/*
 * Lists the fields that content fills in for the power-ups, and looks up the looks and sounds of
 * one kind.
 */
#include "game/battle/player/power_ups/power_up_settings.h"

#include "engine/audio/sound_clip.h"
#include "engine/render/material.h"

namespace Player::PowerUpSystem {

DEFINE_TYPE(PowerUpSettings) {
    FIELD(medkitHpAmount);
    FIELD(explosiveAmmoDamageMultiplier);
    FIELD(bombTemplate).Required();
    FIELD(bombsPerSecond);
    FIELD(totalBombCount);
    FIELD(raycastCooldown);
    FIELD(bombAreaRadius);
}

DEFINE_TYPE(PowerUpFxBundle) {
    FIELD(Type);
    FIELD(ParticleTemplates);
    FIELD(AudioClips);
    FIELD(Materials);
}

DEFINE_TYPE(PowerUpFxManager) { FIELD(PowerUpEffects); }

// Searches in list order, so the first bundle of a kind wins. The reference points into
// PowerUpEffects and holds only while that list is unchanged.
const PowerUpFxBundle& PowerUpFxManager::BundleOf(IPowerUp::PowerupType type) const {
    const auto bundle = std::ranges::find(PowerUpEffects, type, &PowerUpFxBundle::Type);
    if (bundle == PowerUpEffects.end()) throw ContentError(Origin(), "no effects for " + NameOf(type));
    return *bundle;
}

}  // namespace Player::PowerUpSystem
