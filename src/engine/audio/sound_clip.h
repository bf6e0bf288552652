#pragma once

#include "engine/audio/synthesiser.h"
#include "engine/data/asset.h"

/// One voice of a sound's recipe; docs/content/sounds.md explains the fields.
struct SoundLayer {
    DECLARE_RECORD(SoundLayer);
    enum class Wave { Sine, Triangle, Saw, Square, Metal, Noise, Rumble, Crackle };

    Wave wave = Wave::Sine;
    std::shared_ptr<SoundClip> sound;
    std::vector<float> pitch;
    float speed = 1;
    float detune = 0;
    Vec2 vibrato;

    std::vector<float> lowPass;
    std::vector<float> bandPass;
    std::vector<float> highPass;
    float resonance = 0.7f;
    float sweep = 0;

    float level = 1;
    float attack = 0.001f;
    float hold = 0;
    float decay = 0.3f;
    Vec2 tremolo;

    float at = 0;
    int32_t count = 1;
    float every = 0;
    float vary = 0;
    std::string notes;
};

/// A sound or a piece of music, kept as a recipe until something has to hear it.
class SoundClip : public Asset {
    DECLARE_TYPE(SoundClip, Asset);

public:
    const std::string& Name() const { return AssetName(); }
    /// In seconds.
    float Length() const { return length; }
    /// Synthesised at the first call.
    const Samples& Waveform() const;
    bool IsSynthesised() const { return !waveform.empty(); }

    float length = 1;
    bool loop = false;
    float peak = 0.7f;
    float drive = 0;
    Vec2 reverb;
    float step = 0.25f;
    std::vector<SoundLayer> layers;

private:
    void OnLoaded() override;

    mutable Samples waveform;
};
