/*
 * Plays the game's music, effects and ambience, and keeps the mixer's groups at the chosen
 * volumes. Music has one lasting source, while other sounds get a node of their own that AddSound
 * records, so that the stop methods can find it. Volumes are held as levels from 0 to 1 and turned
 * into decibels for the mixer. Ambience repeats in a coroutine that ends once its node is gone,
 * and fades run as one coroutine per volume name.
 */
#include "game/core/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "game/core/game_manager.h"
#include "game/core/save/save_manager.h"

namespace {

using VolumeName = AudioManager::MixerGroupVolumeNames;

constexpr float LogarithmicAttenuationMult = 20;
constexpr int32_t MaxCombatAmbientVolume = 0;
constexpr float FadeStepDecibels = 1;
/// How long a finished sound's node stays.
constexpr float LingerSeconds = 0.5f;
constexpr float FirstRandomAmbienceLevel = 0.65f;

// A name that the mixer does not know falls back to the master group, so setting its level affects
// the whole mix.
MixerGroup GroupOf(VolumeName name) { return Mixer::GroupOfParameter(NameOf(name)).value_or(MixerGroup::Master); }

// Level 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. The floor keeps a level of 0 away from
// the logarithm, which would be minus infinity.
float Decibels(float level) {
    return std::log10(std::max(level, AudioManager::minVolume)) * LogarithmicAttenuationMult;
}

Routine Fade(MixerGroup group, float target, float duration) {
    if (duration <= 0) co_return Mixer::SetLevel(group, target);
    float level = Mixer::Level(group);
    // Spreads the duration over steps of one decibel: from -20 to 0 dB in 2 s makes 20 steps of
    // 0.1 s. If level and target are already equal, the quotient is of no use, but the loop does
    // not run either.
    const float stepSeconds = duration * FadeStepDecibels / std::abs(target - level);
    // Ends on exact equality, so the last step has to land on the target, even when less than a
    // decibel remains.
    for (Cadence cadence; level != target; co_await cadence.RealSeconds(stepSeconds)) {
        level = MoveTowards(level, target, FadeStepDecibels);
        Mixer::SetLevel(group, level);
    }
}

}  // namespace

DEFINE_TYPE(AudioManager) {
    FIELD(MusicVolume).RunTime();
    FIELD(OtherVolume).RunTime();
    OPERATION(ChangeSoundVolume);
    OPERATION(ChangeMusicVolume);
    OPERATION(PlayMusic);
    OPERATION(StopMusic);
    OPERATION(StopAllActiveSounds);
}

void AudioManager::OnCreate() {
    // A second manager, as when a scene with its own is loaded, removes itself before it creates a
    // music source or subscribes to anything.
    if (!ClaimInstance()) {
        SetEnabled(false);
        return Node()->Destroy();
    }
    Node()->KeepAcrossScenes();
    _musicAudioSource = SceneNode::Create("Music", Node())->Add<AudioSource>();
    _musicAudioSource->group = MixerGroup::Music;
    // Loading a save replaces the volumes in use, including those set by a SoundOverride.
    Managers::SaveManager::SaveGameLoaded->Subscribe(this, &AudioManager::LoadVolumeLevels);
}

void AudioManager::OnStart() {
    // The first scene has no game manager, and so no settings: the default levels hold until a save is loaded.
    if (Managers::GameManager::InstanceExists()) return LoadVolumeLevels();
    SetGroupVolumes();
}

void AudioManager::ChangeSoundVolume(float percentage) {
    OtherVolume = percentage;
    SetGroupVolumes();
}

void AudioManager::ChangeMusicVolume(float volume) {
    MusicVolume = volume;
    SetGroupVolumes();
}

// Uses the lowest level that Decibels lets through. The saved settings are untouched, so
// LoadVolumeLevels ends the muting.
void AudioManager::MuteAudios() {
    ChangeSoundVolume(minVolume);
    ChangeMusicVolume(minVolume);
}

void AudioManager::LoadVolumeLevels() {
    const auto settings = Managers::GameManager::Instance()->GetSettingValue();
    ChangeSoundVolume(settings->soundValue);
    ChangeMusicVolume(settings->musicValue);
}

void AudioManager::SetGroupVolumes() {
    Log::Info("Audios: {} {} {} {}", MaxCombatAmbientVolume, FormatNumber(minVolume), FormatNumber(OtherVolume),
              FormatNumber(MusicVolume));
    for (const VolumeName name : AllValues<VolumeName>()) {
        // MusicVolume drives the music group alone; the other names share OtherVolume.
        Mixer::SetLevel(GroupOf(name), Decibels(name == VolumeName::musicVolume ? MusicVolume : OtherVolume));
    }
}

void AudioManager::FadeOutVolume(MixerGroupVolumeNames name, float duration) {
    StartFade(name, Mixer::Silence, duration);
}

void AudioManager::FadeInVolume(MixerGroupVolumeNames name, float duration) {
    // A group that is already louder stays as it is.
    StartFade(name, std::max(Decibels(OtherVolume), Mixer::Level(GroupOf(name))), duration);
}

void AudioManager::StartFade(MixerGroupVolumeNames name, float target, float duration) {
    // Two fades on one group would pull its level in different directions, so the earlier one ends
    // first.
    _fadeRoutines[name].Stop();
    _fadeRoutines[name] = StartRoutine(Fade(GroupOf(name), target, duration));
}

Ref<AudioSource> AudioManager::AddSound(const Clip& clip, MixerGroupVolumeNames group) {
    // Sounds that ended by themselves or were stopped leave entries with dead nodes, and this is
    // where they are dropped. Without it the list would grow with each sound played.
    std::erase_if(_activeAudio, [](const ActiveSound& sound) { return !sound.node; });
    const Ref<AudioSource> source = SceneNode::Create("Audio", Node())->Add<AudioSource>();
    source->group = GroupOf(group);
    _activeAudio.push_back({clip, source->Node()});
    return source;
}

void AudioManager::PlayAudio(const Clip& audioClip, PlayMode mode, float volume, float pitch,
                             MixerGroupVolumeNames groupName) {
    // Callers may pass an unset clip. This also keeps null out of the active list, where StopAudio
    // reads the clip's name unchecked.
    if (!audioClip) return;
    const Ref<AudioSource> source = AddSound(audioClip, groupName);
    source->pitch = pitch;
    if (mode == PlayMode::Loop) {
        source->clip = audioClip;
        source->loop = true;
        source->Play();
    } else {
        // A volume above 1, such as the 1.3 of a tank's explosion, plays as 1.
        source->PlayOneShot(audioClip, Clamp01(volume));
        // A looping source gets no such timer and stays until one of the stop methods destroys it.
        source->Node()->DestroyAfter(audioClip->Length() + LingerSeconds);
    }
}

void AudioManager::PlayCombatAudio(const Clip& audioClip, PlayMode mode, float volume, float pitch) {
    PlayAudio(audioClip, mode, volume, pitch, VolumeName::combatVolume);
}

// Destroys the nodes but leaves the entries in place, since erasing here would disturb the loop;
// the next AddSound clears them out.
void AudioManager::StopSounds(const std::function<bool(const Clip&)>& isMeant) {
    for (const ActiveSound& sound : _activeAudio) {
        if (sound.node && isMeant(sound.clip)) sound.node->Destroy();
    }
}

void AudioManager::StopAudio(std::string_view clipName) {
    StopSounds([&](const Clip& clip) { return clip->Name() == clipName; });
}

void AudioManager::StopAudio(const Clip& audioClip) {
    StopSounds([&](const Clip& clip) { return clip == audioClip; });
}

void AudioManager::StopAllActiveSounds() {
    StopSounds([](const Clip&) { return true; });
}

void AudioManager::PlayMusic(const Clip& music) { StartMusic(music, true); }

void AudioManager::PlayOverrideMusic(const Clip& music) { StartMusic(music, false); }

void AudioManager::StopMusic() { StartMusic(nullptr, false); }

// One source serves all music, so a new piece replaces the old one without a fade. StopMusic comes
// here with no clip, which leaves nothing to play.
void AudioManager::StartMusic(const Clip& music, bool loop) {
    _musicAudioSource->Stop();
    _musicAudioSource->clip = music;
    _musicAudioSource->loop = loop;
    _musicAudioSource->Play();
}

void AudioManager::PlayAmbientWithRoutine(const Clip& audioClip, float waitmin, float waitmax) {
    StartAmbience({audioClip}, VolumeName::ambientVolume, 1, {waitmin, waitmax});
}

void AudioManager::PlayCombatAmbientWithRoutine(const Clip& audioClip, float waitmin, float waitmax) {
    StartAmbience({audioClip}, VolumeName::combatAmbientVolume, 1, {waitmin, waitmax});
}

void AudioManager::PlayRandomAmbientWithRoutine(const std::vector<Clip>& clipList, float waitmin, float waitmax) {
    StartAmbience(clipList, VolumeName::combatAmbientVolume, FirstRandomAmbienceLevel, {waitmin, waitmax});
}

void AudioManager::StartAmbience(std::vector<Clip> clips, MixerGroupVolumeNames group, float firstLevel, Vec2 pause) {
    // Unset clips are removed first, because the repeats read the length of whichever clip is
    // picked.
    std::erase(clips, nullptr);
    if (clips.empty()) return;
    const Clip first = PickAmbience(clips);
    // The sound is recorded under its first clip, so StopAudio finds a mixed ambience by that clip
    // and not by the others.
    const Ref<AudioSource> source = AddSound(first, group);
    // Applies to the first playing only; repeats use OtherVolume.
    source->volume = firstLevel;
    source->PlayOneShot(first);
    StartRoutine(RepeatAmbience(source, std::move(clips), pause));
}

AudioManager::Clip AudioManager::PickAmbience(const std::vector<Clip>& clips) {
    // The list must not be empty, which StartAmbience has checked; on an empty one, at() would
    // throw.
    return clips.at(static_cast<size_t>(_ambienceRandom.Range(0, Count(clips))));
}

// Takes the clips by value, because the coroutine outlives the call that started it and a
// reference would dangle.
Routine AudioManager::RepeatAmbience(Ref<AudioSource> source, std::vector<Clip> clips, Vec2 pause) {
    while (true) {
        const Clip next = PickAmbience(clips);
        // The clip's length is part of the wait, so a single 10 s clip with a pause of 2 to 4 s
        // starts again after 12 to 14 s.
        co_await Seconds(next->Length() + _ambienceRandom.Range(pause.x, pause.y));
        // The node may have been destroyed during the wait, and this is how a stopped ambience
        // ends its coroutine.
        if (!source) co_return;
        // Read anew for each repeat, so a changed volume is heard from the next one on.
        source->volume = OtherVolume;
        source->PlayOneShot(next);
    }
}
