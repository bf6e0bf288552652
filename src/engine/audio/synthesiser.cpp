/*
 * Renders a clip's layers into one mono buffer and shapes it into the finished sound. A layer
 * without notes is a run of evenly spaced, slightly varied repeats, while one with notes is played
 * from its score. The mix then passes through drive, reverb and offset removal, in that order,
 * before it is cut to the clip's length and scaled to its peak. Random draws come from a seed that
 * depends only on a layer's position, so the result is repeatable.
 */
#include "engine/audio/synthesiser.h"

#include "engine/audio/score.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/tone.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace {

/// Keeps a dying filter out of the denormal range, where arithmetic is slow.
constexpr float NeverQuiteSilent = 1e-20f;

size_t SampleAt(float seconds) { return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * SoundSampleRate)); }

// The mix grows to fit the tone and never shrinks, so layers may be added in any order of time.
void Add(Samples& mix, const Samples& tone, float seconds, float level) {
    const size_t start = SampleAt(seconds);
    mix.resize(std::max(mix.size(), start + tone.size()));
    for (size_t i = 0; i < tone.size(); ++i) mix[start + i] += tone[i] * level;
}

void AddRepeats(Samples& mix, const SoundLayer& layer, unsigned seed) {
    std::minstd_rand random(seed * 104729);
    // The draw is a whole number from 0 to 2000, mapped to -1 to 1, so a vary of 0.1 gives factors
    // from 0.9 to 1.1. Each repeat draws for speed first and level second, and swapping them would
    // change the sound.
    const auto vary = [&] { return 1 + layer.vary * (static_cast<float>(random() % 2001) / 1000 - 1); };
    for (int i = 0; i < layer.count; ++i) {
        const Samples tone = RenderTone(layer, layer.speed * vary(), layer.hold, seed + static_cast<unsigned>(i));
        Add(mix, tone, layer.at + static_cast<float>(i) * layer.every, layer.level * vary());
    }
}

/// Repeats the layer's notes until the clip is full, rendering each distinct note once.
void AddNotes(Samples& mix, const SoundLayer& layer, const SoundClip& clip, unsigned seed) {
    const std::optional<Score> score = Score::Parse(layer.notes);
    // A zero step count or step time would keep the start time from advancing, and a looping clip
    // would then never finish.
    if (!score || score->steps == 0 || clip.step <= 0) return;
    std::map<std::pair<float, int>, Samples> tones;
    for (int first = 0; first == 0 || clip.loop; first += score->steps) {
        for (const Score::Note& note : score->notes) {
            const float start = layer.at + static_cast<float>(first + note.step) * clip.step;
            // The half step of slack absorbs rounding: in a 4 s clip with steps of 0.25 s, a start
            // beyond 3.875 s counts as past the end. Returning also drops the notes later in the
            // list.
            if (start > clip.Length() - clip.step / 2) return;
            // Level is not part of the key because it is applied while mixing, so loud and soft
            // versions of a note share one tone.
            Samples& tone = tones[{note.ratio, note.steps}];
            // The attack is taken off because RenderTone adds it again: 2 steps of 0.25 s at a
            // hold of 0.8 with a 0.05 s attack leave 0.35 s.
            const float hold = std::max(static_cast<float>(note.steps) * clip.step * layer.hold - layer.attack, 0.0f);
            if (tone.empty()) tone = RenderTone(layer, layer.speed * note.ratio, hold, seed);
            Add(mix, tone, start, layer.level * note.level);
        }
        // Without notes the return above is never reached, so a looping clip would repeat forever.
        if (score->notes.empty()) return;
    }
}

void Normalise(Samples& samples, float peak) {
    // The tiny floor avoids dividing by zero, so silence stays silent.
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
}

void Saturate(Samples& samples, float drive) {
    // Scaling to the drive first makes the amount of distortion independent of how loud the mix
    // was.
    Normalise(samples, drive);
    for (float& sample : samples) sample = std::tanh(sample);
}

/// Damped echoes of unrelated lengths, smeared by all-pass stages until they sound like a space.
void Reverberate(Samples& samples, float seconds, float level) {
    // The added room lets the echoes ring on after the last sound.
    samples.resize(samples.size() + SampleAt(seconds));
    Samples wet(samples.size());
    for (const size_t delay : {1051, 1213, 1427, 1657, 1949, 2333}) {
        // The gain for one trip round the line, chosen so that echoes fall to a thousandth after
        // the given seconds. For a delay of 1051 and 1 s it is about 0.8.
        const float feedback = std::pow(0.001f, static_cast<float>(delay) / SoundSampleRate / seconds);
        Samples line(delay);
        float damped = 0;
        for (size_t i = 0, slot = 0; i < samples.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
            // This low-pass step in the loop makes high frequencies die away sooner than low ones.
            damped += (line[slot] - damped) * 0.4f + NeverQuiteSilent;
            line[slot] = samples[i] + damped * feedback;
            wet[i] += damped / 3;
        }
    }
    for (const size_t delay : {401, 163, 59}) {
        Samples line(delay);
        for (size_t i = 0, slot = 0; i < wet.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
            const float stored = wet[i] + line[slot] * 0.6f;
            // The output needs the old content of the slot, so it is computed before the slot is
            // overwritten.
            wet[i] = line[slot] - stored * 0.6f;
            line[slot] = stored;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * level;
}

/// Saturation and rumble leave an offset and infrasound, which only use up headroom.
void RemoveOffset(Samples& samples) {
    constexpr float Follow = 0.004f;  // About 20 Hz.
    double offset = 0;
    for (float& sample : samples) {
        offset += (sample - offset) * Follow + NeverQuiteSilent;
        sample -= static_cast<float>(offset);
    }
}

/// What rings past the end of a loop is heard at its start, so the seam is inaudible.
void WrapAround(Samples& samples, size_t count) {
    // The remainder lets a tail longer than the loop wrap round several times.
    for (size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
    samples.resize(count);
}

void FadeOut(Samples& samples, size_t count) {
    samples.resize(count);
    // Below 8 samples the fade is empty, so the division is never reached.
    const size_t fade = count / 8;
    for (size_t i = 0; i < fade; ++i) samples[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Samples Synthesise(const SoundClip& clip) {
    Samples mix;
    unsigned seed = 1;
    for (const SoundLayer& layer : clip.layers) {
        if (layer.notes.empty())
            AddRepeats(mix, layer, seed);
        else
            AddNotes(mix, layer, clip, seed);
        // The gap keeps the seeds of a layer's repeats apart from the next layer's for up to 101
        // repeats.
        seed += 101;
    }
    if (clip.drive > 0) Saturate(mix, clip.drive);
    if (clip.reverb.x > 0) Reverberate(mix, clip.reverb.x, clip.reverb.y);
    RemoveOffset(mix);
    // At least one sample, because WrapAround takes a remainder by this count.
    const size_t count = std::max<size_t>(SampleAt(clip.Length()), 1);
    if (clip.loop)
        WrapAround(mix, count);
    else
        FadeOut(mix, count);
    // This comes last because wrapping adds samples together and can raise the peak.
    Normalise(mix, std::min(clip.peak, 1.0f));
    return mix;
}
