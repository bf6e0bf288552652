#pragma once

#include "engine/scene/component.h"

class SoundClip;

/// One of the sounds that a scene starts.
struct AudioItem {
    DECLARE_RECORD(AudioItem);
    enum class SoundType { Ambient, CombatAmbient, SingleTime, MusicOverride, RandomizedAmbient };

    SoundType type = SoundType::Ambient;
    std::shared_ptr<SoundClip> clip;
    std::vector<std::shared_ptr<SoundClip>> randomizedAmbientList;
    /// The pause between repeats, in seconds.
    float waitMin = 0;
    float waitMax = 0;
};

/// A scene's sound set: it ends the last scene's sounds, chooses the music and starts the ambience.
class AudioAsset : public Component {
    DECLARE_TYPE(AudioAsset, Component);

    void OnStart() override;
    void ChooseMusic() const;
    std::shared_ptr<SoundClip> BattleMusic() const;
    static void Start(const AudioItem& item);

    std::shared_ptr<SoundClip> menuMusic;
    std::shared_ptr<SoundClip> machineGunMusic;
    std::shared_ptr<SoundClip> sniperMusic;
    std::shared_ptr<SoundClip> antiAirMusic;
    std::shared_ptr<SoundClip> levelOverrideMusic;
    std::vector<AudioItem> audios;
};

/// Gives a scene volumes of its own, until the saved ones are loaded again.
class SoundOverride : public Component {
    DECLARE_TYPE(SoundOverride, Component);

    void OnStart() override;

    float effectsVolume = 1;
    float musicVolume = 1;
};
