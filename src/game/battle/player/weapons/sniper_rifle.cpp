/*
 * Fires single rounds with a bolt cycle between them and moves the view in and out of the scope
 * around each shot. PullTrigger notes whether the scope was raised, shoots, and marks the gun as
 * reloading until EndShootCooldown. ShootBullet lowers the scope and, on an empty magazine,
 * schedules the real reload. The scope returns from EndShootCooldown, or from OnReloadComplete if
 * the magazine had run out. _zoomInQueued carries the wish to zoom across these steps.
 */
#include "game/battle/player/weapons/sniper_rifle.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/random.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/battle/player/ammunition/fifty_caliber_sniper.h"
#include "game/battle/player/weapons/scope.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/player/weapons/weapon_stat_template.h"
#include "game/core/audio/vibration_manager.h"

namespace Player::WeaponSystem {

using AmmunitionSystem::Ammunitions::FiftyCaliberSniper;

namespace {
constexpr float ScopeMagnification = 3;
constexpr float ZoomBlockSeconds = 0.4f;
constexpr float ZoomOutDelay = 0.5f;
constexpr float PauseBeforeReload = 0.1f;
}  // namespace

DEFINE_TYPE(SniperRifle) {
    FIELD(chamberSpeed);
    FIELD(zoomedViewCanvas).Required();
    FIELD(scopeCamera).Required();
    FIELD(scopeRenderer);
    FIELD(boltRenderer).Required();
    FIELD(bulletHolder).Required();
    FIELD(sniperBody).Required();
    FIELD(animator).Required();
    FIELD(sniperTailSound);
    FIELD(chamberSound);
    FIELD(scopeViewImage).Required();
    FIELD(scopeView).Required();
    FIELD(fireAnimationCount);
    FIELD(baseScope).Required();
    FIELD(textureAppliedScope).Required();
    FIELD(_vibratoForce);
}

void SniperRifle::Initialize(std::function<void()> initializedCallback) {
    Weapon::Initialize(std::move(initializedCallback));
    DisableMaterialChange();
}

void SniperRifle::DisableMaterialChange() {
    const auto level = UsedWeaponStatTemplate->WeaponUpgradeLevel;
    Log::Info("disbleworked {}", NameOf(level));
    // Only this level swaps the textured scope for the base one; at the others both nodes stay as
    // they were set up.
    if (level != ::Game::Cards::UpgradeLevel::Level2) return;
    Log::Info("disabled");
    textureAppliedScope->SetActive(false);
    baseScope->SetActive(true);
}

void SniperRifle::OnStart() {
    Weapon::OnStart();
    // Scales what the base class has set up by then: a multiplier of 2 becomes 6.
    ZoomMultiplier *= ScopeMagnification;
    scopeView->SetReticleByTier(static_cast<int32_t>(weaponItem->tier));
}

void SniperRifle::PullTrigger() {
    // The bolt cycle counts as a reload.
    if (TriggerPulled || IsReloading() || IsCallPending(&SniperRifle::DoDelayedReload)) return;
    Weapon::PullTrigger();
    // Read before the shot, because ShootBullet may lower the scope at once.
    _zoomInQueued = _scopeRaised;
    ShootBullet();

    _isOnZoomCoolDown = true;
    // Must follow the shot: ShootBullet tests IsReloading for its animation and for scheduling a
    // reload, and would skip both.
    SetIsReloading(true);
    // A cycle of 3 seconds at a fire rate multiplier of 1.5 lasts 2.
    CallAfterReal(chamberSpeed / WeaponManager::Instance()->FireRateMultiplier, &SniperRifle::EndShootCooldown);
    CallAfterReal(ZoomBlockSeconds, &SniperRifle::EndZoomCooldown);
    ReleaseTrigger();
}

bool SniperRifle::ShootBullet() {
    // Decided before the base class shoots, so the last round in the magazine still gets its
    // animation.
    if (BulletsInMagazine > 0 && !IsReloading()) AnimateShot();
    const bool fired = Weapon::ShootBullet();
    if (BulletsInMagazine <= 0 && !IsReloading()) {
        // Waits for the bolt cycle first. The pause is scaled to stay the same in real time: at
        // half speed it adds 0.05 game seconds, which last 0.1 real ones.
        CallAfter(chamberSpeed + PauseBeforeReload * Time::Scale(), &SniperRifle::DoDelayedReload);
    }

    const auto bullet = CurrentBullet ? CurrentBullet->Get<FiftyCaliberSniper>() : nullptr;
    // A bullet with a camera target takes the view at once; after other shots the scope stays up
    // for another half second.
    if (bullet && bullet->hasBulletCamTarget) {
        ZoomOut();
    } else {
        CallAfterReal(ZoomOutDelay, &SniperRifle::ZoomOut);
    }
    return fired;
}

void SniperRifle::AnimateShot() {
    // Several animations use numbered triggers, beginning with fire0; a single one uses plain
    // "fire".
    animator->SetTrigger(fireAnimationCount > 1 ? fmt::format("fire{}", Random::Range(0, fireAnimationCount)) : "fire");
    PlayRecoilAnimation();
    audioSourceOne->PlayOneShot(chamberSound);
}

bool SniperRifle::IsBulletCamRunning() const {
    const auto bullet = CurrentBullet ? CurrentBullet->Get<FiftyCaliberSniper>() : nullptr;
    return bullet && bullet->IsBulletCamRunning();
}

void SniperRifle::EndShootCooldown() {
    // Neither the scope nor a second shot may take the view from the bullet camera.
    if (IsBulletCamRunning()) return CallAfterReal(PauseBeforeReload, &SniperRifle::EndShootCooldown);
    SetIsReloading(false);
    // With an empty magazine the wish stays queued, and OnReloadComplete acts on it.
    if (_zoomInQueued && BulletsInMagazine > 0) ZoomIn();
}

void SniperRifle::OnReloadComplete() {
    // Goes first, as ZoomIn refuses for as long as the gun counts as reloading.
    Weapon::OnReloadComplete();
    if (_zoomInQueued) ZoomIn();
}

void SniperRifle::ZoomIn() {
    if (_isOnZoomCoolDown || IsReloading() || LockZoom || !IsRunning()) return;
    TellHudZoomState(true);
    RaiseScope();
    // The overlay comes in a separate call, and the scope may be lowered before it runs. DoZoomIn
    // therefore checks again, or the rifle would be hidden with no scope raised.
    CallAfter(0, &SniperRifle::DoZoomIn);
}

void SniperRifle::DoZoomIn() {
    if (!_scopeRaised) return;
    ShowScopeOverlay(ZoomMultiplier);
    ShowRifle(false);
}

void SniperRifle::ZoomOut() {
    // The delayed call from ShootBullet may find the scope already lowered, and then does nothing.
    if (!_scopeRaised) return;
    LowerScope();
    // A running bullet camera keeps the view, so the main camera is not brought back over it.
    if (!IsBulletCamRunning()) ReturnToMainCamera();
    ShowRifle(true);
    Weapon::ZoomOut();
}

void SniperRifle::ShowRifle(bool shown) {
    // Only the renderer is switched off here, so the body's node stays active, unlike those of the
    // bolt and the bullet.
    sniperBody->SetEnabled(shown);
    boltRenderer->SetActive(shown);
    bulletHolder->SetActive(shown);
    for (const auto& renderer : scopeRenderer) renderer->SetEnabled(shown);
}

void SniperRifle::PlaySoundFx() {
    Weapon::PlaySoundFx();
    audioSourceTwo->PlayOneShot(sniperTailSound);
}

void SniperRifle::PlayHaptic() { VibrationManager::Instance()->HapticMedium(); }

}  // namespace Player::WeaponSystem
