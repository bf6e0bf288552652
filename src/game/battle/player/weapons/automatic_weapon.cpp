/*
 * Runs a gun with automatic, burst and single fire, whose heat locks it until it has cooled. A
 * pull goes through FireByMode; in automatic mode the base class's routine then calls
 * FireNextRound, which shoots, adds heat and calls OverHeat at the limit. Burst and single fire
 * add no heat. EndFullAutoFire closes a spell of automatic fire and starts cooling, and RemoveHeat
 * lowers the heat in steps until FinishCooling unlocks the gun. ShotsFired is shared by the burst,
 * the fewest rounds of a pull and the pitch of the loop, so each pull starts it from 0.
 */
#include "game/battle/player/weapons/automatic_weapon.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/effects/particle_system.h"
#include "game/battle/flow/hud/crosshair_controller.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/player/weapons/weapon_stat_template.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/extensions.h"
#include "game/progression/statistics/statistics_manager.h"

namespace Player::WeaponSystem {

using Utilities::Extensions::Remap;
using ShineSource = PowerUpButtonManager::ShineSource;

namespace {
constexpr float FullHeat = 100;
constexpr float RestAfterBurst = 0.5f;
constexpr float AutomaticReloadDelay = 1;
constexpr float LoopDelay = 0.1f;
constexpr float PitchFall = 0.15f;
constexpr float ShotsOfPitchFall = 50;
constexpr float FasterGunPitch = 1.2f;
}  // namespace

DEFINE_TYPE(AutomaticWeapon) {
    FIELD(burstCount);
    FIELD(burstSpeedMultiplier);
    FIELD(overheatFx);
    FIELD(fullAutoLoop);
    FIELD(fireTail);
    FIELD(firetail2);
    FIELD(overHeat);
    FIELD(_minFullAutoSoundTime);
    FIELD(heatRemovalCallRate);
    FIELD(Overheated).RunTime();
    FIELD(currentHeatLevel).RunTime();
}

void AutomaticWeapon::Initialize(std::function<void()> initializedCallback) {
    Weapon::Initialize();
    int32_t maxPossibleFireRate = FireRate();
    for (const auto& stats : weaponItem->weaponStats)
        maxPossibleFireRate = std::max(maxPossibleFireRate, stats->FireRate);
    // The loop's pitch follows the fire rate relative to the best in weaponStats: 600 against 800
    // gives 0.75, falling to 0.6 in long fire. The gun's own rate is part of the maximum, so the
    // ratio does not exceed 1.
    maxFullAutoPitch = static_cast<float>(FireRate()) / static_cast<float>(maxPossibleFireRate);
    minFullAutoPitch = maxFullAutoPitch - PitchFall;

    const float roundsToOverheat = std::floor(UsedWeaponStatTemplate->OverheatTime / ShotInterval());
    // An overheat time of 4 seconds at 0.25 seconds a shot makes 16 rounds, so 6.25 heat each. The
    // floor of one round avoids a division by zero when a single interval outlasts the overheat
    // time.
    heatGeneratedPerBullet = FullHeat / std::max(roundsToOverheat, 1.0f);
    // Heat removed per step of RemoveHeat, so that a full bar empties in CoolDownTime: steps of
    // 0.016 seconds over 4 seconds take 0.4 each.
    heatDecayRate = Remap(heatRemovalCallRate, 0, UsedWeaponStatTemplate->CoolDownTime, 0, FullHeat);
    if (initializedCallback) initializedCallback();
}

void AutomaticWeapon::OnEnable() {
    // OnDisable leaves the heat and the lock in place, so cooling has to be taken up again here.
    if (currentHeatLevel > 0 || Overheated) StartCooling();
}

void AutomaticWeapon::OnDisable() {
    // An interrupted burst is dropped, not continued, when the gun comes back.
    CancelCall(&AutomaticWeapon::BurstFire);
    FullAutoBurstQueued = false;
    ShotsFired = 0;
    RapidFireWeapon::OnDisable();
}

void AutomaticWeapon::OnDestroy() {
    const auto crosshair = CrosshairController::Instance();
    if (crosshair && currentHeatLevel > 0) crosshair->ResetHeatUI();
}

void AutomaticWeapon::PullTrigger() {
    if (Overheated) {
        audioSourceTwo->PlayOneShot(outOfAmmoSound);
    } else if (OnCooldown || TriggerPulled || FullAutoShooting) {
        // Only automatic fire makes good on an early pull; in the other modes this also clears one
        // that was waiting.
        _pullPostponed = currentShootingMode == ShootingMode::Auto;
    } else {
        Weapon::PullTrigger();
        ShotsFired = 0;
        FireByMode();
    }
}

void AutomaticWeapon::FireByMode() {
    switch (currentShootingMode) {
        case ShootingMode::Auto:
            StartAutomaticFire();
            // An overheat always ends the fire, also one on the first round, before the fire was under way.
            if (Overheated) EndFullAutoFire();
            break;
        case ShootingMode::Burst:
            // A burst is all or nothing: with fewer rounds than burstCount none is fired, though
            // the cooldown below still runs.
            if (BulletsInMagazine >= burstCount) {
                CallEvery(0, ShotInterval() / burstSpeedMultiplier, &AutomaticWeapon::BurstFire);
            }
            // Counted at the normal interval, although the burst itself runs faster: three shots
            // at 0.1 seconds give 0.8 seconds. The burst is over well before the next pull is
            // accepted.
            AddCoolDown(ShotInterval() * static_cast<float>(burstCount) + RestAfterBurst);
            break;
        case ShootingMode::Single:
            AddCoolDown(ShotInterval());
            ShootBullet();
            // Released at once, as one pull is one shot in this mode.
            ReleaseTrigger();
            break;
    }
}

void AutomaticWeapon::BurstFire() {
    if (ShotsFired < burstCount) {
        ShootBullet();
        // Refused rounds count too, so the burst ends even if the magazine cannot supply it.
        ++ShotsFired;
    } else {
        // Reached one call after the last round: with a burstCount of 3, the fourth call stops the
        // repetition.
        CancelCall(&AutomaticWeapon::BurstFire);
        ShotsFired = 0;
    }
}

void AutomaticWeapon::FireNextRound() {
    if (Overheated || !ShootBullet()) return ReleaseTrigger();
    ++ShotsFired;
    // Completes a release that came too early, once the fewest rounds have been fired.
    if (FullAutoBurstQueued && ShotsFired >= burstCount) ReleaseTrigger();
    if (*WeaponManager::NoOverheatActive) return;
    SetCurrentHeatLevel(currentHeatLevel + heatGeneratedPerBullet);
    // The sum of n shares of 100 may fall a hair short of it.
    if (currentHeatLevel >= FullHeat - heatGeneratedPerBullet / 2) OverHeat();
}

void AutomaticWeapon::ReleaseTrigger() {
    Weapon::ReleaseTrigger();
    if (currentShootingMode != ShootingMode::Auto) return;
    // A round refused during a reload leaves the release waiting, so the fire goes on when the magazine is full; one
    // refused for want of rounds ends it.
    if (ShotsFired >= burstCount || (FullAutoBurstQueued && BulletsInMagazine <= burstCount)) {
        EndFullAutoFire();
    } else if (FullAutoShooting && !OnCooldown) {
        // With a burstCount of 3, a release after one round lands here. The routine fires two
        // more, and FireNextRound then releases again, which ends the fire.
        FullAutoBurstQueued = true;
    }
}

void AutomaticWeapon::EndFullAutoFire() {
    // One overheat can reach this method more than once, through ReleaseTrigger and directly. The
    // guard keeps the cooldown and the closing sounds from being repeated.
    if (!FullAutoShooting) return;
    StopAutomaticFire();
    // Must be tested before ShotsFired is reset below. A spell without a round gets no closing
    // sounds.
    if (ShotsFired > 0) {
        // Keeps very short fire audible: at 0.2 seconds into the loop with a minimum of 0.5, it
        // plays for 0.3 more.
        const float stillToPlay = _minFullAutoSoundTime - audioSourceOne->PlayPosition();
        if (stillToPlay > 0) {
            CallAfterReal(stillToPlay, &AutomaticWeapon::StopFullAutoSound);
        } else {
            StopFullAutoSound();
        }
    }
    ShotsFired = 0;
    FullAutoBurstQueued = false;
    StartCooling();
}

void AutomaticWeapon::SwitchShootMode() {
    if (currentShootingMode == ShootingMode::Burst) CancelCall(&AutomaticWeapon::BurstFire);
    EndFullAutoFire();
    audioSourceOne->Stop();
    // Wraps round to the first mode after the last, so the list must hold at least one mode.
    CurShootModeIndex = (CurShootModeIndex + 1) % Count(availableShootingModes);
    currentShootingMode = availableShootingModes.at(CurShootModeIndex);
}

bool AutomaticWeapon::ShootBullet() {
    // Automatic fire can try an empty magazine several times within the delay; the flag lets only
    // the first attempt schedule the reload.
    if (BulletsInMagazine <= 0 && !_delayedReloadStarting) {
        _delayedReloadStarting = true;
        CallAfterReal(AutomaticReloadDelay, &AutomaticWeapon::DelayedReload);
    }
    if (!IsReloading()) VibrationManager::Instance()->HapticLight();
    return Weapon::ShootBullet();
}

void AutomaticWeapon::PlaySoundFx() {
    if (currentShootingMode != ShootingMode::Auto) return Weapon::PlaySoundFx();
    const bool faster = WeaponManager::Instance()->FireRateMultiplier != 1;
    // The loop starts late, so the first round is heard by itself.
    if (!audioSourceOne->IsPlaying()) Weapon::PlaySoundFx();
    PlayFullAutoLoop((faster ? FasterGunPitch : 1) * CalculateFullAutoPitch());
}

void AutomaticWeapon::PlayFullAutoLoop(float pitch) {
    // Fire that resumes within the minimum sound time keeps the running loop, instead of having it
    // cut off by the earlier stop.
    CancelCall(&AutomaticWeapon::StopFullAutoSound);
    // Set before the early return, so a loop already playing follows the falling pitch without a
    // restart.
    audioSourceOne->pitch = pitch;
    if (audioSourceOne->IsPlaying()) return;
    audioSourceOne->clip = fullAutoLoop;
    audioSourceOne->loop = true;
    audioSourceOne->minDistance = 1;
    audioSourceOne->PlayDelayed(LoopDelay);
}

float AutomaticWeapon::CalculateFullAutoPitch() const {
    // After 25 rounds the pitch is halfway down: 0.925 when it began at 1.
    return Lerp(maxFullAutoPitch, minFullAutoPitch, static_cast<float>(ShotsFired) / ShotsOfPitchFall);
}

void AutomaticWeapon::StopFullAutoSound() {
    audioSourceOne->Stop();
    audioSourceTwo->PlayOneShot(fireTail);
    if (firetail2) audioSourceTwo->PlayOneShot(firetail2);
}

void AutomaticWeapon::SetCurrentHeatLevel(float heat) {
    currentHeatLevel = heat;
    if (const auto crosshair = CrosshairController::Instance()) crosshair->SetHeatBar(heat);
}

void AutomaticWeapon::OverHeat() {
    // Set before the fire is ended, so that a pull during the steps below is already refused.
    Overheated = true;
    if (const auto crosshair = CrosshairController::Instance()) crosshair->ShowOverHeatedText();
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger("LevelOverheatCount", 1);
    if (const auto bar = PowerUpButtonManager::Instance()) bar->ShineButtons(ShineSource::Overheat);
    ReleaseTrigger();
    // ReleaseTrigger may merely queue the end when fewer than burstCount rounds have gone, so the
    // fire is ended outright.
    EndFullAutoFire();
    audioSourceTwo->PlayOneShot(overHeat);
    if (overheatFx) overheatFx->Play();
    // Not redundant: an overheat on the very first round comes before FullAutoShooting is set, and
    // EndFullAutoFire then returns before it starts cooling.
    StartCooling();
}

void AutomaticWeapon::StartCooling() {
    // A second routine beside the first would cool the gun twice as fast.
    if (!_removeHeatRoutine) _removeHeatRoutine = StartRoutine(RemoveHeat());
}

Routine AutomaticWeapon::RemoveHeat() {
    Cadence cadence;
    do {
        co_await cadence.RealSeconds(heatRemovalCallRate);
        // Heat does not fall during automatic fire; EndFullAutoFire starts cooling again
        // afterwards.
        if (FullAutoShooting) co_return;
        SetCurrentHeatLevel(std::max(0.0f, currentHeatLevel - heatDecayRate));
    } while (currentHeatLevel > 0);
    // Fire may resume, and overheat, before this routine has ended.
    _removeHeatRoutine = {};
    FinishCooling();
}

void AutomaticWeapon::FinishCooling() {
    if (const auto crosshair = CrosshairController::Instance()) crosshair->HideOverHeatedText();
    // Ordinary cooling stops here. Only a gun that was locked announces that it is ready and
    // resumes a held trigger.
    if (!std::exchange(Overheated, false)) return;
    audioSourceTwo->PlayOneShot(WeaponManager::Instance()->weaponReady);
    if (const auto bar = PowerUpButtonManager::Instance()) bar->StopShineButtons(ShineSource::Overheat);
    if (!IsReloading() && !_delayedReloadStarting) ResumeHeldFire();
}

}  // namespace Player::WeaponSystem
