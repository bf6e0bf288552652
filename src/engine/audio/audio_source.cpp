/*
 * Keeps the voices that a source is playing, each with its own place in its clip. New voices all
 * go through Start, which gets them an id from AudioSystem; that system then moves them on and
 * drops them at their end.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

DEFINE_TYPE(AudioSource) {
    type.CreationOrder(-1000);
    FIELD(clip).Main();
    FIELD(group);
    FIELD(volume);
    FIELD(pitch);
    FIELD(loop);
    FIELD(mute);
    FIELD(playOnEnable);
    FIELD(spatial);
    FIELD(minDistance);
    OPERATION(Play);
    OPERATION(Stop);
}

void AudioSource::PlayDelayed(float seconds) {
    // This comes before the checks in Start, so a call without a clip or on a disabled source
    // still ends the clip that was playing. One-shots go on.
    std::erase_if(voices, [](const Voice& voice) { return !voice.oneShot; });
    Start({.clip = clip, .delay = seconds});
}

void AudioSource::PlayOneShot(std::shared_ptr<SoundClip> sound, float level) {
    Start({.clip = std::move(sound), .oneShot = true, .level = Clamp01(level)});
}

void AudioSource::Start(Voice voice) {
    if (!voice.clip || !IsEnabled() || !Node()->IsActive()) return;
    voice.id = AudioSystem::Current->Track(*this);
    voices.push_back(std::move(voice));
}

bool AudioSource::IsPlaying() const { return std::ranges::count(voices, false, &Voice::oneShot) > 0; }

float AudioSource::PlayPosition() const {
    // There is at most one such voice, since PlayDelayed removes the last one first.
    const auto voice = std::ranges::find(voices, false, &Voice::oneShot);
    return voice == voices.end() ? 0 : voice->seconds;
}

void AudioSource::SetPlayPosition(float seconds) {
    const auto voice = std::ranges::find(voices, false, &Voice::oneShot);
    if (voice == voices.end()) return;
    voice->seconds = Clamp(seconds, 0.0f, voice->clip->Length());
    // To the output it is a new sound, which starts at that place.
    voice->id = AudioSystem::Current->Track(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}
