/*
 * Keeps a level in decibels for each group and turns it into a factor on the sound. The values of
 * MixerGroup serve as array indexes, so the enum, the names and the levels must agree in order and
 * size.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/per_run.h"

namespace {

/// In the order of MixerGroup.
constexpr std::array<std::string_view, 7> Parameters{"masterVolume",       "combatVolume",  "musicVolume",
                                                     "weaponsVolume",      "ambientVolume", "combatAmbientVolume",
                                                     "generalSoundsVolume"};

PerRun<std::array<float, Parameters.size()>> levels;

float OwnGain(MixerGroup group) {
    const float decibels = Mixer::Level(group);
    // -20 dB gives 0.1. At -80 the formula would still give 0.0001, hence the explicit 0.
    return decibels <= Mixer::Silence ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

float Mixer::Level(MixerGroup group) { return levels->at(static_cast<size_t>(group)); }

void Mixer::SetLevel(MixerGroup group, float decibels) {
    // NaN fails the comparison too and becomes Silence.
    levels->at(static_cast<size_t>(group)) = decibels > Silence ? decibels : Silence;
}

std::optional<MixerGroup> Mixer::GroupOfParameter(std::string_view parameter) {
    const auto found = std::ranges::find(Parameters, parameter);
    if (found == Parameters.end()) return {};
    return static_cast<MixerGroup>(found - Parameters.begin());
}

float Mixer::Gain(MixerGroup group) {
    // Master's own level would otherwise count twice.
    return OwnGain(MixerGroup::Master) * (group == MixerGroup::Master ? 1 : OwnGain(group));
}
