/*
 * Makes two kinds of shake from smooth noise: a steady one that a profile describes, and jolts
 * that die away. CameraNoise feeds its running phase to a profile, while ImpulseSource puts jolts
 * in a shared list that FeltAt sums for a position.
 */
#include "engine/render/cameras/camera_shake.h"

#include "engine/scene/phase.h"

namespace {

// Holds copies, so a jolt goes on from where it began even if its source moves or changes.
struct Impulse {
    Vec3 origin;
    float start, seconds, degrees, frequency, range;
};

PerRun<std::vector<Impulse>> impulses;

constexpr float MetresPerDegree = 0.01f;

/// Three unrelated waves between -1 and 1; each lane gives another three.
Vec3 Wobble(float swings, float lane) {
    const auto wave = [&](float axis) { return SmoothNoise(swings + axis * 0.37f, lane * 31 + axis * 7.3f) * 2 - 1; };
    return {wave(1), wave(2), wave(3)};
}

}  // namespace

DEFINE_TYPE(NoiseProfile) {
    type.Folder("shakes");
    FIELD(offset);
    FIELD(degrees);
    FIELD(frequency);
}

Shake NoiseProfile::At(float seconds, float gain) const {
    return {Wobble(seconds * frequency, 0) * offset * gain, Wobble(seconds * frequency, 1) * degrees * gain};
}

DEFINE_TYPE(CameraNoise) {
    FIELD(profile);
    FIELD(amplitudeGain);
    FIELD(frequencyGain);
}

// The phase adds up frame by frame, so a change of frequencyGain alters the pace without a jump in
// the noise.
Shake CameraNoise::Current() const { return profile && IsEnabled() ? profile->At(phase, amplitudeGain) : Shake{}; }

DEFINE_TYPE(ImpulseSource) {
    FIELD(degrees);
    FIELD(seconds);
    FIELD(frequency);
    FIELD(range);
    OPERATION(GenerateImpulse);
}

void ImpulseSource::GenerateImpulse(float force) {
    impulses->push_back({Node()->Position(), Time::Now(), seconds, degrees * force, frequency, range});
}

Shake ImpulseSource::FeltAt(Vec3 position) {
    Vec3 degrees;
    for (const Impulse& impulse : *impulses) {
        const float age = Time::Now() - impulse.start;
        // Runs from 1 down to 0 and is squared below: halfway through, a jolt has a quarter of its
        // strength.
        const float left = InverseLerp(impulse.seconds, 0, age);
        const float nearness =
            impulse.range > 0 ? InverseLerp(impulse.range, 0, Distance(position, impulse.origin)) : 1;
        // The start time picks the lane, so jolts sent at different moments swing differently.
        // Repeat keeps the lane below 8 however long the game runs.
        degrees +=
            Wobble(age * impulse.frequency, Repeat(impulse.start, 8)) * (impulse.degrees * left * left * nearness);
    }
    // The shift comes from the same wobble as the turn, at 1.5 degrees 0.015 metres; roll adds
    // none.
    return {degrees.WithZ(0) * MetresPerDegree, degrees};
}

ON_PHASE(Cameras) {
    std::erase_if(*impulses, [](const Impulse& impulse) { return Time::Now() > impulse.start + impulse.seconds; });
}
