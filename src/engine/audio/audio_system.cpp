/*
 * Lists for the output what can be heard in this frame, then moves every voice on, with or without
 * an output. Track adds a source when one of its voices starts; Update drops it once it is gone or
 * has no voices left.
 */
#include "engine/audio/audio_system.h"

#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/phase.h"

namespace {

// Above 0, so that time always moves a voice on and a clip that does not loop comes to its end.
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 4;

float PitchOf(const AudioSource& source) { return Clamp(source.pitch, LowestPitch, HighestPitch); }

}  // namespace

constinit PerRun<AudioSystem> AudioSystem::Current;

uint64_t AudioSystem::Track(AudioSource& source) {
    if (std::ranges::count(sources, Ref<AudioSource>(&source)) == 0) sources.push_back(&source);
    return ++lastVoice;
}

void AudioSystem::Update(float seconds) {
    std::erase_if(sources, [](Ref<AudioSource> source) { return !source || source->voices.empty(); });
    if (output) {
        std::vector<AudibleSound> sounds;
        const Ref<Camera> listener = Camera::Main();
        // While paused the list stays empty, which stops the output's voices. The sources keep
        // their ids and places, so the sounds start again from there.
        if (!Application::Current().IsPaused())
            for (const Ref<AudioSource>& source : sources) Listen(*source, listener, sounds);
        output->Play(sounds, seconds);
    }
    // This comes after the output, so a clip shorter than one frame is still heard.
    for (const Ref<AudioSource>& source : sources) Advance(*source, seconds);
}

void AudioSystem::Hush() {
    if (output) output->Play({}, 0);
}

void AudioSystem::Advance(AudioSource& source, float seconds) {
    for (AudioSource::Voice& voice : source.voices) {
        if (voice.delay > 0) {
            voice.delay -= seconds;
            continue;
        }
        // Counted in the clip's own seconds: at pitch 2, half a second of play moves it on by one.
        voice.seconds += seconds * PitchOf(source);
        if (source.loop && !voice.oneShot) voice.seconds = Repeat(voice.seconds, voice.clip->Length());
    }
    std::erase_if(source.voices, [](const AudioSource::Voice& voice) { return voice.seconds >= voice.clip->Length(); });
}

void AudioSystem::Listen(const AudioSource& source, Ref<Camera> listener, std::vector<AudibleSound>& sounds) {
    float gain = source.mute ? 0 : Clamp01(source.volume) * Mixer::Gain(source.group);
    std::optional<Vec3> direction;
    if (source.spatial && listener) {
        const SceneNode& ears = *listener->Node();
        const Vec3 offset = ears.DirectionToLocal(source.Node()->Position() - ears.Position());
        // With a minDistance of 15, a sound 30 away keeps half its gain.
        if (offset.Length() > source.minDistance) gain *= source.minDistance / offset.Length();
        direction = offset.Normalized();
    }
    // Inaudible voices are left out and take up none of the output's. Advance still moves them, so
    // they come back at the right place.
    for (const AudioSource::Voice& voice : source.voices)
        if (voice.delay <= 0 && gain > 0)
            sounds.push_back({voice.id, voice.clip.get(), voice.seconds, gain * voice.level, PitchOf(source),
                              source.loop && !voice.oneShot, direction});
}

ON_PHASE(Platform) {
    if (Application::Options().stepped) return;
    std::unique_ptr<AudioOutput> device = AudioOutput::OpenDevice();
    if (!device) Log::Info("No audio device: the game runs silent.");
    AudioSystem::Current->SetOutput(std::move(device));
    // A minimised game may run no frames, and its loops would go on sounding.
    Application::PauseChanged->Subscribe(WholeRun(), [] { AudioSystem::Current->Hush(); });
}

ON_PHASE(Sound) { AudioSystem::Current->Update(Time::UnscaledDelta()); }
