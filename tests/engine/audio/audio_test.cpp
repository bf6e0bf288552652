/*
 * Checks playback by the source's own state, by samples read back from a recording and by the
 * waveforms of the shipped sounds. The fixture places a one-second beep to the right of the
 * listener; once Record is called, what is heard goes to a file, which ReadWave loads and Peak
 * measures by time and channel.
 */
#include <fstream>

#include "engine/audio/audio_system.h"
#include "support/engine_test.h"

namespace {

/// The interleaved samples of a recording.
std::vector<int16_t> ReadWave(const std::filesystem::path& path) {
    // The samples are taken to start after a 44-byte header, the size of a plain PCM wave header.
    constexpr size_t HeaderBytes = 44;
    std::vector<int16_t> samples((std::filesystem::file_size(path) - HeaderBytes) / sizeof(int16_t));
    std::ifstream(path, std::ios::binary)
        .seekg(HeaderBytes)
        .read(reinterpret_cast<char*>(samples.data()), samples.size() * 2);
    return samples;
}

// The loudest sample of one channel, 0 left or 1 right, between two times in seconds. At 44100
// frames a second, 1.2 is frame 52920, whose right sample has index 105841. Asking beyond the
// recording throws, through `at`.
int32_t Peak(const std::vector<int16_t>& samples, float from, float to, size_t channel) {
    int32_t peak = 0;
    for (size_t frame = from * 44100; frame < to * 44100; ++frame)
        peak = std::max(peak, std::abs(samples.at(frame * 2 + channel)));
    return peak;
}

}  // namespace

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        AddContent("sounds/Beep", "{length: 1, layers: [{pitch: 440, hold: 1}]}");
        LoadScene("- {name: Ears, Camera: {}}\n- {name: Speaker, position: [5, 0, 0], AudioSource: Beep}");
        source = On<AudioSource>("Speaker");
    }

    void Record() { AudioSystem::Current->SetOutput(AudioOutput::OpenRecording(recording)); }

    Ref<AudioSource> source;
    std::filesystem::path recording = options.dataFolder / "heard.wav";
};

TEST_F(AudioTest, PlayingFollowsTheEnginesClockWithOrWithoutAnOutput) {
    Time::SetScale(0);
    source->pitch = 2;
    // Silent first: the last check expects no waveform until an output has needed one. Each round
    // starts after 0.5 seconds and, at pitch 2, lasts 0.5: at 0.75 the position is 0.5, and by
    // 1.05 it has ended.
    for (const bool heard : {false, true}) {
        if (heard) Record();
        source->PlayDelayed(0.5f);
        Wait(0.4);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->PlayPosition(), 0);
        Wait(0.35);
        EXPECT_NEAR(source->PlayPosition(), 0.5, 0.05);
        Wait(0.3);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->clip->IsSynthesised(), heard);
    }
}

TEST_F(AudioTest, ARecordingHearsDirectionAndGroupLevelsAndNeverClips) {
    Record();
    source->spatial = source->loop = true;
    source->Play();
    // Seconds in the recording: full level to 1.5, lowered to 1.8, silence to 2.1, then thirty
    // beeps at once. The windows measured below keep clear of these borders.
    Wait(1.5);
    Mixer::SetLevel(Mixer::GroupOfParameter("generalSoundsVolume").value(), -20);
    Wait(0.3);
    source->Stop();
    Wait(0.3);
    Mixer::SetLevel(source->group, 0);
    for (int i = 0; i < 30; ++i) source->PlayOneShot(source->clip);
    Wait(0.5);

    const std::vector<int16_t> samples = ReadWave(recording);
    const int32_t right = Peak(samples, 1.2f, 1.4f, 1);
    EXPECT_GT(right, 3 * Peak(samples, 1.2f, 1.4f, 0));
    // -20 decibels is a tenth of the amplitude.
    EXPECT_NEAR(Peak(samples, 1.6f, 1.7f, 1), right / 10, right / 100);
    EXPECT_LT(Peak(samples, 1.95f, 2.05f, 1), 5);
    EXPECT_GT(Peak(samples, 2.1f, 2.5f, 1), right);
    // Two back is the previous sample of the same channel. Two equal samples in a row at full
    // scale mean a clipped wave.
    for (size_t i = 2; i < samples.size(); ++i)
        ASSERT_FALSE(std::abs(samples[i]) >= INT16_MAX && samples[i] == samples[i - 2]) << "a flat top at " << i;
}

TEST_F(AudioTest, EveryShippedSoundIsAudibleAndEndsOrLoopsWithoutAClick) {
    const auto clips = Assets::LoadAll<SoundClip>("sounds");
    ASSERT_GT(clips.size(), 50u);
    for (const auto& clip : clips) {
        const Samples& samples = clip->Waveform();
        double energy = 0;
        float steepest = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            energy += samples[i] * samples[i];
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.005) << clip->AssetPath();
        // A loop may jump from its last sample to its first by no more than its steepest step
        // inside. Any other sound must end on exactly 0.
        EXPECT_LE(std::abs(samples.back() - (clip->loop ? samples.front() : 0)), clip->loop ? steepest : 0)
            << clip->AssetPath();
    }
}
