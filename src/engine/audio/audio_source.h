#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

/// Plays sounds at its node, by the engine's unscaled clock, whether or not a device makes them audible.
class AudioSource : public Component {
    DECLARE_TYPE(AudioSource, Component);

public:
    // Each of these may be read and written at any time.
    std::shared_ptr<SoundClip> clip;
    MixerGroup group = MixerGroup::GeneralSounds;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// Heard from the node's direction, and more faintly beyond `minDistance` from the main camera.
    bool spatial = false;
    float minDistance = 15;

    /// Starts `clip` from its beginning. A disabled source, or a missing clip, plays nothing.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays on top of whatever is playing.
    void PlayOneShot(std::shared_ptr<SoundClip> sound, float level = 1);
    /// Ends the one-shots too.
    void Stop() { voices.clear(); }

    /// Whether `clip` is playing or waiting for its delay; one-shots do not count.
    bool IsPlaying() const;
    /// The place in `clip`, in seconds; 0 when it is not playing.
    float PlayPosition() const;
    void SetPlayPosition(float seconds);

private:
    friend class AudioSystem;

    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<SoundClip> clip;
        bool oneShot = false;
        float level = 1;
        float delay = 0;
        float seconds = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Start(Voice voice);

    std::vector<Voice> voices;
};
