/*
 * Registers the defeat views and plays the sound they share through DefeatView; the two subclasses
 * here add no fields.
 */
#include "game/battle/flow/result/views/defeat_view.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"

namespace UI {

DEFINE_TYPE(DefeatView) {
    FIELD(audioSource).Required();
    FIELD(soundEffect);
    OPERATION(PlaySound);
}

DEFINE_TYPE(EnemyInvadedUI) {}

DEFINE_TYPE(AmmoFinishedUI) {}

void DefeatView::PlaySound() { audioSource->PlayOneShot(soundEffect); }

}  // namespace UI
