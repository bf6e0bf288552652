/*
 * Gives a clip's samples on demand: from memory, else from the asset cache, else by synthesis,
 * whose result is then kept in both. The cache key is built from content hashes, those of nested
 * sounds included.
 */
#include "engine/audio/sound_clip.h"

#include "engine/audio/score.h"
#include "engine/scene/asset_cache.h"

namespace {

/// The recipe, with those of the sounds that its layers play.
void AddRecipe(AssetCache::Key& key, const SoundClip& clip) {
    key.Add(clip.ContentHash());
    // A change to an inner sound has to change this key as well, or the old mix would be read
    // back.
    for (const SoundLayer& layer : clip.layers) {
        if (layer.sound) AddRecipe(key, *layer.sound);
    }
}

}  // namespace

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
    // Once filled, the samples are returned as they are, even if the recipe's fields have changed
    // since.
    if (!waveform.empty()) return waveform;
    AssetCache::Key key;
    AddRecipe(key, *this);
    // An entry that is empty or not a whole number of floats is ignored and written anew.
    if (const auto kept = AssetCache::Read("sounds", key);
        kept && !kept->empty() && kept->size() % sizeof(float) == 0) {
        waveform.resize(kept->size() / sizeof(float));
        std::memcpy(waveform.data(), kept->data(), kept->size());
    } else {
        waveform = Synthesise(*this);
        AssetCache::Write("sounds", key, std::as_bytes(std::span(waveform)));
    }
    return waveform;
}

void SoundClip::OnLoaded() {
    // Phrased as a negation so that NaN is refused too.
    if (!(length > 0 && step > 0)) throw ContentError(Origin(), "a sound's length and step must be above 0");
    // This is only a check; the parsed score is dropped.
    for (const SoundLayer& layer : layers)
        if (!Score::Parse(layer.notes)) throw ContentError(Origin(), "these are not notes: " + layer.notes);
}
