#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"

class Camera;

/// Moves every playing source on by the frame's time, and hands what is audible to the output, if there is one.
class AudioSystem {
public:
    static PerRun<AudioSystem> Current;

    /// Null for silence.
    void SetOutput(std::unique_ptr<AudioOutput> newOutput) { output = std::move(newOutput); }
    /// Follows a source until it falls silent; gives an id for its new voice.
    uint64_t Track(AudioSource& source);
    void Update(float seconds);
    /// Lets nothing be heard until the next update.
    void Hush();

private:
    static void Advance(AudioSource& source, float seconds);
    static void Listen(const AudioSource& source, Ref<Camera> listener, std::vector<AudibleSound>& sounds);

    std::unique_ptr<AudioOutput> output;
    std::vector<Ref<AudioSource>> sources;
    uint64_t lastVoice = 0;
};
