#pragma once

#include "engine/base/random.h"
#include "engine/scene/component.h"

class SoundClip;
class AudioSource;

/// The game's one sound player: it outlives scenes, plays the music and routes all else into the mixer's groups.
class AudioManager : public Component, public HasInstance<AudioManager> {
    DECLARE_TYPE(AudioManager, Component);

public:
    enum class MixerGroupVolumeNames {
        combatVolume,
        musicVolume,
        weaponsVolume,
        ambientVolume,
        combatAmbientVolume,
        generalSoundsVolume,
    };
    enum class PlayMode { Single, Loop };
    using Clip = std::shared_ptr<SoundClip>;

    /// The level that counts as silence: -80 dB.
    static constexpr float minVolume = 0.0001f;

    /// A loop ignores `volume` and plays until it is stopped. No clip, no sound.
    void PlayAudio(const Clip& audioClip, PlayMode mode = PlayMode::Single, float volume = 1, float pitch = 1,
                   MixerGroupVolumeNames groupName = MixerGroupVolumeNames::generalSoundsVolume);
    void PlayCombatAudio(const Clip& audioClip, PlayMode mode = PlayMode::Single, float volume = 1, float pitch = 1);
    void StopAudio(std::string_view clipName);
    void StopAudio(const Clip& audioClip);
    void StopAllActiveSounds();

    void PlayMusic(const Clip& music);
    /// Plays once, in place of the music.
    void PlayOverrideMusic(const Clip& music);
    void StopMusic();

    void PlayAmbientWithRoutine(const Clip& audioClip, float waitmin, float waitmax);
    void PlayCombatAmbientWithRoutine(const Clip& audioClip, float waitmin, float waitmax);
    void PlayRandomAmbientWithRoutine(const std::vector<Clip>& clipList, float waitmin, float waitmax);
    /// Ends the ambient repeats and every running fade.
    void StopAllAmbientSounds() { StopAllRoutines(); }

    /// Both levels are linear, from 0 to 1.
    void ChangeSoundVolume(float percentage);
    void ChangeMusicVolume(float volume);
    void MuteAudios();
    void LoadVolumeLevels();
    /// Fades take real time, and a new one replaces the group's running one.
    void FadeOutVolume(MixerGroupVolumeNames name, float duration);
    void FadeInVolume(MixerGroupVolumeNames name, float duration);

    float MusicVolume = 0.55f;
    float OtherVolume = 0.85f;

private:
    struct ActiveSound {
        Clip clip;
        Ref<SceneNode> node;
    };

    void OnCreate() override;
    void OnStart() override;

    void SetGroupVolumes();
    Ref<AudioSource> AddSound(const Clip& clip, MixerGroupVolumeNames group);
    void StopSounds(const std::function<bool(const Clip&)>& isMeant);
    void StartMusic(const Clip& music, bool loop);
    void StartAmbience(std::vector<Clip> clips, MixerGroupVolumeNames group, float firstLevel, Vec2 pause);
    Routine RepeatAmbience(Ref<AudioSource> source, std::vector<Clip> clips, Vec2 pause);
    Clip PickAmbience(const std::vector<Clip>& clips);
    void StartFade(MixerGroupVolumeNames name, float target, float duration);

    Ref<AudioSource> _musicAudioSource;
    std::vector<ActiveSound> _activeAudio;
    std::map<MixerGroupVolumeNames, RoutineHandle> _fadeRoutines;
    /// The scenery's sounds draw from their own stream, so that a scene's sound set leaves its battle as it was.
    RandomStream _ambienceRandom;
};
