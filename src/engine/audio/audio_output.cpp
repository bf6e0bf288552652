/*
 * Keeps one OpenAL source for each sound it plays, found by the sound's id. Every frame brings the
 * full list: voices missing from it are deleted, known ones adjusted and new ones started, with
 * one buffer per clip that its voices share. Recording does the same on a loopback device, then
 * renders the frame's time into a wave file.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/wave_file.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int RecordingRate = 44100;
constexpr size_t MaxVoices = 96;
/// Leaves room for a battle's worth of sounds before the limiter has to act.
constexpr float Headroom = 0.6f;

class OpenAlOutput : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, std::vector<ALCint> attributes) : device(device) {
        // The callers' attributes come without the closing 0, which is added here.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        context = alcCreateContext(device, attributes.data());
        if (!context) return;
        alcMakeContextCurrent(context);
        // Gains arrive with the distance already reckoned in, so positions only give a direction.
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, Headroom);
    }

    ~OpenAlOutput() override {
        if (context) {
            alcMakeContextCurrent(context);
            // Sources go first, since OpenAL refuses to delete a buffer that a source still uses.
            // Both need the context to be current, and the device is closed only after its context
            // is gone.
            for (const auto& [id, voice] : voices) alDeleteSources(1, &voice);
            for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
    }

    bool IsOpen() const { return context != nullptr; }

    void Play(std::span<const AudibleSound> sounds, float) override {
        alcMakeContextCurrent(context);
        StopUnlisted(sounds);
        DeleteBuffersOfReleasedClips();
        // With all voices taken, a new sound is passed over but tried again in each frame that
        // lists it, and then starts at the place it has reached.
        for (const AudibleSound& sound : sounds) {
            if (const auto voice = voices.find(sound.id); voice != voices.end())
                Adjust(voice->second, sound);
            else if (voices.size() < MaxVoices)
                Start(sound);
        }
    }

protected:
    ALCdevice* device;

private:
    void StopUnlisted(std::span<const AudibleSound> sounds) {
        std::erase_if(voices, [&](const auto& voice) {
            if (std::ranges::count(sounds, voice.first, &AudibleSound::id) > 0) return false;
            alDeleteSources(1, &voice.second);
            return true;
        });
    }

    /// A clip that has gone is on no voice any more, since every voice of this frame holds its clip.
    void DeleteBuffersOfReleasedClips() {
        std::erase_if(buffers, [](const auto& entry) {
            if (entry.first.Resolve()) return false;
            alDeleteBuffers(1, &entry.second);
            return true;
        });
    }

    void Start(const AudibleSound& sound) {
        ALuint& voice = voices[sound.id];
        alGenSources(1, &voice);
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(*sound.clip)));
        // The place is read only here: a running voice keeps its own time, so a jump needs a new
        // id.
        alSourcef(voice, AL_SEC_OFFSET, sound.seconds);
        Adjust(voice, sound);
        alSourcePlay(voice);
    }

    static void Adjust(ALuint voice, const AudibleSound& sound) {
        // A sound without a direction sits at the listener, who stays at the origin.
        const Vec3 direction = sound.direction.value_or(Vec3{});
        alSourcef(voice, AL_GAIN, sound.gain);
        alSourcef(voice, AL_PITCH, sound.pitch);
        alSourcei(voice, AL_LOOPING, sound.loop);
        // The library's space is right-handed.
        alSource3f(voice, AL_POSITION, direction.x, direction.y, -direction.z);
    }

    ALuint BufferOf(const SoundClip& clip) {
        // A new entry is 0, which is no generated buffer's name, so it marks a clip that is still
        // to be uploaded.
        ALuint& buffer = buffers[clip.Id()];
        if (buffer == 0) {
            const Samples& samples = clip.Waveform();
            alGenBuffers(1, &buffer);
            // Mono, because OpenAL does not position sounds with more channels.
            alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                         static_cast<ALsizei>(std::span(samples).size_bytes()), SoundSampleRate);
        }
        return buffer;
    }

    ALCcontext* context = nullptr;
    std::map<uint64_t, ALuint> voices;
    std::map<ObjectId, ALuint> buffers;
};

class Recording : public OpenAlOutput {
public:
    // The format must match the buffer in Play: two 16-bit samples per frame, at RecordingRate.
    Recording(ALCdevice* device, WaveFile file)
        : OpenAlOutput(device, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                ALC_FREQUENCY, RecordingRate}),
          file(std::move(file)) {}

    void Play(std::span<const AudibleSound> sounds, float seconds) override {
        OpenAlOutput::Play(sounds, seconds);
        framesDue += static_cast<double>(seconds) * RecordingRate;
        // Only whole frames can be rendered, so the fraction waits for the next call. Steps of
        // 1/128 s are 344.53 frames: first 344, then 345 with 0.06 left over.
        const auto frames = static_cast<size_t>(framesDue);
        framesDue -= static_cast<double>(frames);
        std::vector<int16_t> interleaved(frames * 2);
        if (frames > 0) alcRenderSamplesSOFT(device, interleaved.data(), static_cast<ALCsizei>(frames));
        file.Append(interleaved);
    }

private:
    WaveFile file;
    double framesDue = 0;
};

// An output without a context is destroyed here, which closes its device.
std::unique_ptr<AudioOutput> IfOpen(std::unique_ptr<OpenAlOutput> output) {
    return output->IsOpen() ? std::move(output) : nullptr;
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    return device ? IfOpen(std::make_unique<OpenAlOutput>(device, std::vector<ALCint>{})) : nullptr;
}

std::unique_ptr<AudioOutput> AudioOutput::OpenRecording(const std::filesystem::path& file) {
    WaveFile wave(file, RecordingRate);
    // No device is opened for a file that cannot be written.
    ALCdevice* device = wave.IsGood() ? alcLoopbackOpenDeviceSOFT(nullptr) : nullptr;
    return device ? IfOpen(std::make_unique<Recording>(device, std::move(wave))) : nullptr;
}
