#pragma once

#include <optional>
#include <string_view>

/// The channel that a sound goes through; every group goes through Master as well.
enum class MixerGroup { Master, CombatEffects, Music, Weapons, Ambient, CombatAmbient, GeneralSounds };

/// The levels of the groups in decibels, all 0 at launch.
namespace Mixer {
/// This level and anything lower is silence.
inline constexpr float Silence = -80;

float Level(MixerGroup group);
void SetLevel(MixerGroup group, float decibels);
/// The group that a parameter controls: "masterVolume", "combatVolume", "musicVolume", "weaponsVolume",
/// "ambientVolume", "combatAmbientVolume" or "generalSoundsVolume".
std::optional<MixerGroup> GroupOfParameter(std::string_view parameter);
/// The factor on a sound in this group, the master's level included.
float Gain(MixerGroup group);
}  // namespace Mixer
