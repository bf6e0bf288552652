/*
 * Plays sounds, fades and haptics through the live managers in a game scene and judges them by
 * mixer levels, by the audio sources under the manager's node and by counted pulses. Settings are
 * changed in the save first, and reach the managers only when a scene loads or UpdateSettings
 * runs.
 */
#include "game/core/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "game/core/audio/vibration_manager.h"
#include "platform/services/haptics.h"
#include "support/game_test.h"

namespace {

using enum AudioManager::MixerGroupVolumeNames;

class AudioManagerTest : public GameTest {
protected:
    static AudioManager& Audio() { return *AudioManager::Instance(); }
    static size_t SoundCount() { return Audio().Node()->GetAllInChildren<AudioSource>().size() - 1; }
};

TEST_F(AudioManagerTest, LevelsFollowTheSavedSettings) {
    Save().SettingsData->soundValue = 0.5f;
    Save().SettingsData->musicValue = 0;
    Manager().SaveGameData();
    // Muting first means that the levels checked below must have been set by the scene load.
    Audio().MuteAudios();
    LoadGameScene();
    // The setting is a linear amplitude and the mixer works in decibels: 20 * log10(0.5) is -6.02.
    // Zero has no logarithm, so it has to map to the silence level.
    EXPECT_NEAR(Mixer::Level(MixerGroup::Weapons), -6.02f, 0.01f);
    EXPECT_NEAR(Mixer::Level(MixerGroup::Music), Mixer::Silence, 0.01f);
}

TEST_F(AudioManagerTest, FadesTakeRealTimeAtAnyFrameRateAndReplaceEachOther) {
    framesPerSecond = 30;
    Time::SetScale(0);
    Audio().ChangeSoundVolume(1);
    Audio().FadeOutVolume(combatVolume, 2);
    Wait(1);
    // One of two seconds has passed. The fade moves about 40 decibels a second, or 1.3 a frame at
    // 30 frames per second, so the tolerance allows two frames.
    EXPECT_NEAR(Mixer::Level(MixerGroup::CombatEffects), -40, 3);
    // The fade out still has a second to run here. If it kept writing, the level could not rest at
    // exactly 0 below.
    Audio().FadeInVolume(combatVolume, 0.5f);
    Wait(0.6);
    EXPECT_EQ(Mixer::Level(MixerGroup::CombatEffects), 0);
    Audio().FadeOutVolume(combatVolume, 0);
    Step(2);
    EXPECT_EQ(Mixer::Level(MixerGroup::CombatEffects), Mixer::Silence);
}

TEST_F(AudioManagerTest, SingleSoundsEndByThemselvesAndLoopsWithTheNextSoundSet) {
    const auto clip = Assets::Load<SoundClip>("sounds/ui/Click");
    Audio().PlayAudio(clip);
    Audio().PlayCombatAudio(clip, AudioManager::PlayMode::Loop);
    Audio().PlayAmbientWithRoutine(clip, 0, 0);
    Wait(clip->Length() + 0.6);
    EXPECT_EQ(SoundCount(), 2u);

    LoadGameScene("- AudioAsset: {levelOverrideMusic: music/Sniper, audios: [{clip: ambience/Wind}]}");
    EXPECT_EQ(SoundCount(), 1u);
    EXPECT_EQ(On<AudioSource>("Music")->clip->Name(), "Sniper");
}

TEST_F(AudioManagerTest, VibrationFollowsTheSetting) {
    int32_t pulses = 0;
    platform::Haptics::Played->Subscribe(WholeRun(), [&] { ++pulses; });
    VibrationManager::Instance()->HapticLight();
    // Three requests make one pulse: the two sent back to back count once, and the one after the
    // setting is cleared adds none.
    VibrationManager::Instance()->HapticHeavy();
    Save().SettingsData->vibration = false;
    VibrationManager::Instance()->UpdateSettings();
    VibrationManager::Instance()->HapticLight();
    EXPECT_EQ(pulses, 1);
}

}  // namespace
