#include "engine/audio/sound_clip.h"

#include "engine/audio/score.h"

DEFINE_TYPE(SoundLayer) {
    FIELD(wave);
    FIELD(sound);
    FIELD(pitch);
    FIELD(speed);
    FIELD(detune);
    FIELD(vibrato);
    FIELD(lowPass);
    FIELD(bandPass);
    FIELD(highPass);
    FIELD(resonance);
    FIELD(sweep);
    FIELD(level);
    FIELD(attack);
    FIELD(hold);
    FIELD(decay);
    FIELD(tremolo);
    FIELD(at);
    FIELD(count);
    FIELD(every);
    FIELD(vary);
    FIELD(notes);
}

DEFINE_TYPE(SoundClip) {
    type.Folder("sounds");
    FIELD(length);
    FIELD(loop);
    FIELD(peak);
    FIELD(drive);
    FIELD(reverb);
    FIELD(step);
    FIELD(layers);
}

const Samples& SoundClip::Waveform() const {
    if (waveform.empty()) waveform = Synthesise(*this);
    return waveform;
}

void SoundClip::OnLoaded() {
    if (!(length > 0 && step > 0)) throw ContentError(Origin(), "a sound's length and step must be above 0");
    for (const SoundLayer& layer : layers)
        if (!Score::Parse(layer.notes)) throw ContentError(Origin(), "these are not notes: " + layer.notes);
}
