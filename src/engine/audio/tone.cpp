/*
 * Renders a single tone of a layer, either by resampling another clip or by running oscillators,
 * and then filters it. Pitch and filter frequencies glide through their points over the sweep
 * time, while vibrato and tremolo swing around them. These slow values are refreshed at the start
 * of each block and held within it, but oscillators and filters advance on each sample. Only
 * oscillated tones get the attack and decay envelope.
 */
#include "engine/audio/tone.h"

#include "engine/audio/sound_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace {

constexpr float Rate = SoundSampleRate;
constexpr float ConcertPitch = 440;
/// Pitch, filters and tremolo are worked out once for this many samples.
constexpr size_t BlockSize = 16;

// Only the fraction of a cycle is narrowed to float, so long tones keep their precision.
float Sine(double cycles) { return std::sin(2 * Pi * static_cast<float>(cycles - std::floor(cycles))); }

/// A frequency that passes through evenly spaced points, by equal musical intervals.
float Glide(const std::vector<float>& points, float progress) {
    // Progress past 1 stays on the last point. With points 100, 200 and 800, a progress of 0.75
    // gives place 1.5, halfway from 200 to 800 by ratio, which is 400. The list must not be empty.
    const float place = std::min(progress, 1.0f) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    // The floor of 1 keeps the division and the power defined when a point is zero or negative.
    const float from = std::max(points[index], 1.0f);
    return from * std::pow(std::max(points[index + 1], 1.0f) / from, place - static_cast<float>(index));
}

/// Rounds the jump of a saw or square wave, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    // Only the samples within one step of the wrap are changed. With a step of 0.1, phase 0.05
    // gives -0.25 and phase 0.95 gives 0.25, which pulls both sides of the jump towards the
    // middle.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

// Produces one sample per call from a running count of cycles. Because the count carries on when
// the step changes, the pitch can glide without clicks.
class Oscillator {
public:
    Oscillator(SoundLayer::Wave wave, unsigned seed) : wave(wave), random(seed * 7919 + 1) {}

    float Next(float step) {
        cycles += step;
        const auto phase = static_cast<float>(cycles - std::floor(cycles));
        using enum SoundLayer::Wave;
        switch (wave) {
            // The enumerator Sine hides the function of that name here, so the call needs the
            // leading colons.
            case Sine: return ::Sine(cycles);
            case Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Saw: return Ramp(phase, step);
            // Two ramps half a cycle apart differ by a constant: at phase 0.25 this is -0.5 - 0.5
            // = -1, and at 0.75 it is 1. Both jumps are rounded by Ramp.
            case Square: return Ramp(phase, step) - Ramp(phase + (phase < 0.5f ? 0.5f : -0.5f), step);
            case Metal: return Partials();
            case Noise: return White();
            // A leaky sum of white noise, which favours low frequencies and ignores the pitch.
            case Rumble: return memory = memory * 0.985f + White() * 0.17f;
            // Here the step is the chance of a new click on each sample, so the pitch sets roughly
            // how many clicks come per second. Between clicks the last value dies away with
            // alternating sign.
            case Crackle: return memory = std::abs(White()) < step ? White() * 2 : memory * -0.8f;
        }
        return 0;
    }

private:
    static float Ramp(float phase, float step) { return 2 * phase - 1 - EdgeCorrection(phase, step); }
    float White() { return static_cast<float>(random()) / static_cast<float>(random.max()) * 2 - 1; }

    /// The inharmonic modes of a struck plate.
    float Partials() const {
        // The weights add up to 1, so the sum stays between -1 and 1.
        return 0.4f * Sine(cycles) + 0.25f * Sine(cycles * 1.59) + 0.2f * Sine(cycles * 2.76) +
               0.15f * Sine(cycles * 4.07);
    }

    SoundLayer::Wave wave;
    std::minstd_rand random;
    double cycles = 0;
    float memory = 0;
};

/// A two-pole state-variable filter, which stays stable while its frequency glides.
class Filter {
public:
    enum class Pass { Low, Band, High };

    // Higher resonance means less damping; the floor limits damping to 10.
    Filter(Pass pass, const std::vector<float>& frequencies, float resonance)
        : pass(pass), frequencies(frequencies), damping(1 / std::max(resonance, 0.1f)) {}

    void Tune(float progress) {
        // A filter without frequencies is switched off, and Next then returns its input.
        if (frequencies.empty()) return;
        // The cap of 0.45 of the sample rate, 14400 Hz, stays clear of the half where the tangent
        // goes to infinity.
        gain = std::tan(Pi * std::min(Glide(frequencies, progress) / Rate, 0.45f));
        feedback = 1 / (1 + gain * (gain + damping));
    }

    // Tune must have run first, since the gain and feedback start at zero. The two states carry
    // over from call to call, so samples must be passed in order.
    float Next(float input) {
        if (frequencies.empty()) return input;
        const float band = feedback * (bandState + gain * (input - lowState));
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (pass == Pass::Low) return low;
        // Multiplying by the damping keeps the band's centre at its original level whatever the
        // resonance.
        return pass == Pass::Band ? band * damping : input - damping * band - low;
    }

private:
    Pass pass;
    // Refers to the layer's own list, so the layer must outlive the filter.
    const std::vector<float>& frequencies;
    float damping;
    float gain = 0, feedback = 0, bandState = 0, lowState = 0;
};

size_t SampleCount(float seconds) { return static_cast<size_t>(std::max(seconds, 0.0f) * Rate); }

/// Rises over the attack, holds, and falls by 60 dB over the decay.
void ApplyEnvelope(Samples& samples, const SoundLayer& layer) {
    const size_t attack = SampleCount(layer.attack);
    // Capping the decay at the tone's length keeps the start index of the last loop from going
    // below zero.
    const size_t decay = std::min(SampleCount(layer.decay), samples.size());
    for (size_t i = 0; i < std::min(attack, samples.size()); ++i)
        samples[i] *= static_cast<float>(i) / static_cast<float>(attack);
    // The factor per sample that reaches about a thousandth at the end: for a decay of 999 samples
    // it is roughly 0.9931. Adding 1 avoids dividing by zero when there is no decay.
    const float fall = std::pow(0.001f, 1 / static_cast<float>(decay + 1));
    float level = 1;
    for (size_t i = samples.size() - decay; i < samples.size(); ++i) samples[i] *= level *= fall;
}

Samples Oscillate(const SoundLayer& layer, float ratio, size_t count, float sweepSeconds, unsigned seed) {
    Samples samples(count);
    // Uneven offsets keep the two outer voices from beating at the same rate against the middle
    // one. A detune of 0.01 gives 0.99, 1 and 1.0113.
    const std::vector<float> spread =
        layer.detune > 0 ? std::vector{1 - layer.detune, 1.0f, 1 + layer.detune * 1.13f} : std::vector{1.0f};
    for (const float detuning : spread) {
        Oscillator oscillator(layer.wave, seed++);
        float step = 0;
        for (size_t i = 0; i < count; ++i) {
            if (i % BlockSize == 0) {
                const float seconds = static_cast<float>(i) / Rate;
                const float pitch = layer.pitch.empty() ? ConcertPitch : Glide(layer.pitch, seconds / sweepSeconds);
                // The step is in cycles per sample: 440 Hz without vibrato gives 440 / 32000 =
                // 0.01375.
                step = pitch * ratio * detuning * (1 + layer.vibrato.y * Sine(seconds * layer.vibrato.x)) / Rate;
            }
            // Dividing by the square root of the voice count keeps three voices about as loud as
            // one.
            samples[i] += oscillator.Next(step) / std::sqrt(static_cast<float>(spread.size()));
        }
    }
    return samples;
}

Samples Resample(const Samples& source, float ratio) {
    Samples samples;
    // Reads the source faster or slower, so a ratio of 2 gives half the length an octave higher.
    // The loop stops while a next sample remains to blend with, and the minimum stride guarantees
    // progress even for a ratio of zero.
    for (double place = 0; place + 1 < static_cast<double>(source.size()); place += std::max(ratio, 0.05f)) {
        const auto index = static_cast<size_t>(place);
        samples.push_back(std::lerp(source[index], source[index + 1], static_cast<float>(place - std::floor(place))));
    }
    return samples;
}

void ApplyFilters(Samples& samples, const SoundLayer& layer, float sweepSeconds) {
    std::array filters{Filter(Filter::Pass::Low, layer.lowPass, layer.resonance),
                       Filter(Filter::Pass::Band, layer.bandPass, layer.resonance),
                       Filter(Filter::Pass::High, layer.highPass, layer.resonance)};
    float level = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % BlockSize == 0) {
            const float seconds = static_cast<float>(i) / Rate;
            for (Filter& filter : filters) filter.Tune(seconds / sweepSeconds);
            // The level swings between 1 - y and 1, so tremolo only ever makes the tone quieter
            // when y is positive.
            level = 1 - layer.tremolo.y * (1 + Sine(seconds * layer.tremolo.x)) / 2;
        }
        for (Filter& filter : filters) samples[i] = filter.Next(samples[i]);
        samples[i] *= level;
    }
}

}  // namespace

Samples RenderTone(const SoundLayer& layer, float ratio, float holdSeconds, unsigned seed) {
    // A layer built on another clip ignores the hold time and lasts as long as that clip at the
    // new speed.
    const float seconds = layer.sound ? layer.sound->Length() / ratio : layer.attack + holdSeconds + layer.decay;
    // A sweep shorter than the tone holds its final value, and a longer one is cut off. The
    // minimum avoids dividing by zero.
    const float sweepSeconds = std::max(layer.sweep > 0 ? layer.sweep : seconds, 0.001f);
    Samples samples = layer.sound ? Resample(layer.sound->Waveform(), ratio)
                                  : Oscillate(layer, ratio, SampleCount(seconds), sweepSeconds, seed);
    ApplyFilters(samples, layer, sweepSeconds);
    if (!layer.sound) ApplyEnvelope(samples, layer);
    return samples;
}
