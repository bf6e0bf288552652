/*
 * Sets up the sound of a scene through the shared AudioManager. AudioAsset clears what is still
 * playing, picks one piece of music and then starts its list of sounds, in that order.
 * SoundOverride is independent of it and replaces the two volumes that the manager holds.
 */
#include "game/core/audio/audio_asset.h"

#include "engine/audio/sound_clip.h"
#include "game/battle/flow/combat_state.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/states/menu_state.h"
#include "game/progression/levels/level_progress_manager.h"

using Managers::GameManager;

DEFINE_TYPE(AudioItem) {
    FIELD(type);
    FIELD(clip);
    FIELD(randomizedAmbientList);
    FIELD(waitMin);
    FIELD(waitMax);
}

DEFINE_TYPE(AudioAsset) {
    // After the game manager has chosen the state, and before the battle starts sounds and fades that this would end.
    type.StartOrder(-350);
    FIELD(menuMusic);
    FIELD(machineGunMusic);
    FIELD(sniperMusic);
    FIELD(antiAirMusic);
    FIELD(levelOverrideMusic);
    FIELD(audios);
}

void AudioAsset::OnStart() {
    AudioManager::Instance()->StopAllAmbientSounds();
    // Must come before the loop below, because the sounds started there join the same list and
    // would be destroyed with the old ones.
    AudioManager::Instance()->StopAllActiveSounds();
    ChooseMusic();
    for (const AudioItem& item : audios) Start(item);
}

// The override wins over the game state. If no branch applies, the music is left as it was, since
// the manager keeps it apart from the sounds that OnStart stops.
void AudioAsset::ChooseMusic() const {
    if (levelOverrideMusic) {
        AudioManager::Instance()->PlayMusic(levelOverrideMusic);
    } else if (GameManager::Instance()->IsInState<States::MenuState>()) {
        AudioManager::Instance()->PlayMusic(menuMusic);
    } else if (GameManager::Instance()->IsInState<States::CombatState>()) {
        AudioManager::Instance()->PlayMusic(BattleMusic());
    }
}

std::shared_ptr<SoundClip> AudioAsset::BattleMusic() const {
    using enum Game::Levels::Level::LevelType;
    const auto level = Game::Levels::LevelProgressManager::Instance()->CurrentLevel();
    // A battle without a current level falls back on the machine gun music; this test also guards
    // the read of the type.
    if (!level || level->type == MachineGun) return machineGunMusic;
    // Level types other than the two named here get the anti-air music.
    return level->type == Sniper ? sniperMusic : antiAirMusic;
}

void AudioAsset::Start(const AudioItem& item) {
    AudioManager& audio = *AudioManager::Instance();
    switch (item.type) {
        using enum AudioItem::SoundType;
        case Ambient: return audio.PlayAmbientWithRoutine(item.clip, item.waitMin, item.waitMax);
        case CombatAmbient: return audio.PlayCombatAmbientWithRoutine(item.clip, item.waitMin, item.waitMax);
        case RandomizedAmbient:
            return audio.PlayRandomAmbientWithRoutine(item.randomizedAmbientList, item.waitMin, item.waitMax);
        case SingleTime:
            // Takes its loudness from the saved music setting, not from the effects setting. It is
            // read once, so a later change of the setting does not reach a sound that is already
            // playing.
            return audio.PlayAudio(item.clip, AudioManager::PlayMode::Single,
                                   GameManager::Instance()->GetSettingValue()->musicValue);
        case MusicOverride: return;
    }
}

DEFINE_TYPE(SoundOverride) {
    FIELD(effectsVolume);
    FIELD(musicVolume);
}

void SoundOverride::OnStart() {
    // Changes the manager's current volumes and not the settings, so LoadVolumeLevels brings the
    // saved values back.
    AudioManager::Instance()->ChangeMusicVolume(musicVolume);
    AudioManager::Instance()->ChangeSoundVolume(effectsVolume);
}
