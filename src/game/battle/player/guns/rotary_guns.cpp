/*
 * Spins a cluster of barrels up and down with the trigger, and times the sounds to match. A pull
 * moves the state from Idle or Slowing to Speeding, a release moves it to Slowing, and OnFrame
 * turns the barrels and returns to Idle once they stand still. The looped firing sound is held
 * back until the spin-up time has passed.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "game/battle/player/guns/gun_model.h"
#include "game/battle/player/guns/machine_gun_model.h"

namespace Player::WeaponSystem::Weapons {

/// A machine gun whose cluster of barrels spins up while it fires.
class RotaryGun : public MachineGunModel {
    DECLARE_TYPE(RotaryGun, MachineGunModel);

public:
    void PullTrigger() override;
    void ReleaseTrigger() override;

protected:
    RotaryGun() = default;

private:
    enum class BarrellRotationState { Speeding, Slowing, Idle };

    void OnFrame() override;
    void PlaySoundFx() override;
    // The inherited version animates mainAnimator, which this gun does not list among its fields.
    void PlayReloadAnimation(ReloadType) override {}
    void StartCooldownForFullAuto() { _fullAutoSoundPlayable = true; }

    Ref<SceneNode> rotatingBarrel;
    std::shared_ptr<SoundClip> spinupSound;
    std::shared_ptr<SoundClip> spindownSound;
    /// Both in degrees for each sixtieth of a second.
    float _maxRotationSpeed = 20;
    float _rotationSpeed = 0;
    bool _fullAutoSoundPlayable = false;
    BarrellRotationState _barrellState = BarrellRotationState::Idle;
};

namespace {
constexpr float SpinUpSeconds = 0.4f;
constexpr float SpeedUnitsPerSecond = 60;
}  // namespace

DEFINE_TYPE(RotaryGun) {
    FIELD(rotatingBarrel).Required();
    FIELD(spinupSound);
    FIELD(spindownSound);
    FIELD(_maxRotationSpeed);
}

void RotaryGun::PullTrigger() {
    MachineGunModel::PullTrigger();
    // A pull that did not take, or a second one while speeding, must not replay the sound or queue
    // another call. A pull while slowing passes, and the barrels pick up from the speed they still
    // have.
    if (!IsFiringFreely() || !TriggerPulled || _barrellState == BarrellRotationState::Speeding) return;
    _barrellState = BarrellRotationState::Speeding;
    audioSourceTwo->PlayOneShot(spinupSound);
    CallAfter(SpinUpSeconds, &RotaryGun::StartCooldownForFullAuto);
}

void RotaryGun::ReleaseTrigger() {
    MachineGunModel::ReleaseTrigger();
    // A release with no spin-up before it ends here, without the spindown sound.
    if (_barrellState != BarrellRotationState::Speeding) return;
    _barrellState = BarrellRotationState::Slowing;
    audioSourceTwo->PlayOneShot(spindownSound);
    // Let go within 0.4 seconds, the pending call would otherwise allow the loop while the barrels
    // slow down. The flag is cleared as well, for the case where the call has already run.
    CancelCall(&RotaryGun::StartCooldownForFullAuto);
    _fullAutoSoundPlayable = false;
}

void RotaryGun::OnFrame() {
    MachineGunModel::OnFrame();
    if (_barrellState == BarrellRotationState::Idle) return;
    const bool speeding = _barrellState == BarrellRotationState::Speeding;
    // Unscaled time keeps the spin at its own pace when the game's time is slowed.
    const float seconds = Time::UnscaledDelta();
    // The step is a share of the top speed, so a full spin-up takes 0.4 seconds whatever that
    // speed is: at 20, a frame of 0.1 seconds adds 20 * 0.1 / 0.4 = 5.
    _rotationSpeed =
        MoveTowards(_rotationSpeed, speeding ? _maxRotationSpeed : 0, _maxRotationSpeed * seconds / SpinUpSeconds);
    // The exact test works because MoveTowards stops on its target and does not pass it.
    if (!speeding && _rotationSpeed == 0) _barrellState = BarrellRotationState::Idle;
    // A speed of 20 is 20 * 60 = 1200 degrees a second, or 20 degrees in a frame of one sixtieth.
    rotatingBarrel->Rotate({0, 0, _rotationSpeed * SpeedUnitsPerSecond * seconds});
}

void RotaryGun::PlaySoundFx() {
    if (currentShootingMode == ShootingMode::Auto && _fullAutoSoundPlayable) PlayFullAutoLoop(1);
}

GUN_MODEL(M134Minigun, RotaryGun) {}
GUN_MODEL(TripleMinigun, RotaryGun) {}
GUN_MODEL(QuadrupleMinigun, RotaryGun) {}

}  // namespace Player::WeaponSystem::Weapons
