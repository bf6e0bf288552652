#pragma once

#include "game/battle/player/weapons/rapid_fire_weapon.h"

namespace Player::WeaponSystem {

/// A machine gun: it fires in full auto, bursts or single shots, and locks when it overheats.
class AutomaticWeapon : public RapidFireWeapon {
    DECLARE_TYPE(AutomaticWeapon, RapidFireWeapon);

public:
    void Initialize(std::function<void()> initializedCallback = {}) override;
    void PullTrigger() override;
    void ReleaseTrigger() override;
    void SwitchShootMode() override;

    bool IsOverheated() const { return Overheated; }
    /// From 0 to 100.
    float CurrentHeatLevel() const { return currentHeatLevel; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool ShootBullet() override;
    void PlaySoundFx() override;
    void OverHeat() override;
    virtual void BurstFire();
    virtual float CalculateFullAutoPitch() const;

    /// Whether a pull has left the gun firing, for the animations that last as long as that does.
    bool IsFiringFreely() const { return !OnCooldown && !Overheated && !IsReloading(); }
    void PlayFullAutoLoop(float pitch);

private:
    void FireByMode();
    void FireNextRound() override;
    void EndFullAutoFire();
    void StopFullAutoSound();
    void SetCurrentHeatLevel(float heat);
    void StartCooling();
    Routine RemoveHeat();
    void FinishCooling();

    /// Also the fewest shots of one pull in full auto.
    int32_t burstCount = 3;
    float burstSpeedMultiplier = 1.4f;
    Ref<ParticleSystem> overheatFx;
    std::shared_ptr<SoundClip> fullAutoLoop;
    std::shared_ptr<SoundClip> fireTail;
    std::shared_ptr<SoundClip> firetail2;
    std::shared_ptr<SoundClip> overHeat;
    float _minFullAutoSoundTime = 0.5f;
    float heatRemovalCallRate = 0.016f;

    float minFullAutoPitch = 0.85f;
    float maxFullAutoPitch = 1;
    int32_t CurShootModeIndex = 0;
    bool FullAutoBurstQueued = false;
    bool Overheated = false;
    float currentHeatLevel = 0;
    float heatGeneratedPerBullet = 0;
    float heatDecayRate = 0;
    RoutineHandle _removeHeatRoutine;
};

}  // namespace Player::WeaponSystem
