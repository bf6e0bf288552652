#pragma once

#include "engine/base/vector.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

class SoundClip;

/// A sound that is to be heard in this frame.
struct AudibleSound {
    uint64_t id = 0;
    const SoundClip* clip = nullptr;
    float seconds = 0;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// In the listener's own space; none for a sound that comes from nowhere.
    std::optional<Vec3> direction;
};

/// Makes what the engine plays audible, on a device or in a recording; nothing reads back from it.
class AudioOutput {
public:
    /// None when the machine has no audio device.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// Mixes frame by frame into a stereo wave file; none when that cannot be written.
    static std::unique_ptr<AudioOutput> OpenRecording(const std::filesystem::path& file);

    virtual ~AudioOutput() = default;

    /// Starts the sounds that are new, stops those that are no longer listed, and lets the frame's time pass.
    virtual void Play(std::span<const AudibleSound> sounds, float seconds) = 0;
};
