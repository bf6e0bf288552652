/*
 * Runs the gun's reload from the first check to the refilled magazine. Reload and FakeReload both
 * go through BeginReload, which raises the reloading state, and both end in OnReloadComplete,
 * which a timer calls. A full reload draws its bullets only at that end, while FakeReload reserves
 * them in BulletsGoingInMagazine beforehand. The isReloading flag keeps a second reload from
 * starting outside test mode and also keeps PauseRoutine alive, so it has to be set before that
 * routine starts.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/cameras/camera_shake.h"
#include "engine/render/cameras/virtual_camera.h"
#include "game/battle/flow/hud/weapon_ui.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/player/weapons/weapon_stat_template.h"
#include "game/devtools/test/weapon_test_manager.h"
#include "game/progression/statistics/statistics_manager.h"

namespace Player::WeaponSystem {

using ShineSource = PowerUpButtonManager::ShineSource;
using Valdrake::Game::Inventory;

namespace {
constexpr float PurchaseReloadSeconds = 0.2f;
constexpr float ReloadImpulseForce = 0.1f;
constexpr float UnknownClipSeconds = 3;
}  // namespace

// With a magazine of 30 and 12 loaded, 18 are missing, so a reserve of 10 refuses the reload. With
// none loaded, the same reserve of 10 allows it.
bool Weapon::CanReload() const {
    const int32_t missing = MagazineSize() - BulletsInMagazine;
    if (missing <= 0) return false;
    const auto inventory = Inventory::Instance();
    const int32_t remainder = IsPrimary() ? inventory->RemainderPrimaryAmmo() : inventory->RemainderSecondaryAmmo();
    // An empty gun takes whatever is left.
    return remainder >= missing || (BulletsInMagazine <= 0 && remainder > 0);
}

bool Weapon::TakeBulletsFromInventory() {
    // Bullets already on their way count as loaded, so a second call during the same reload
    // doesn't draw them twice. With a magazine of 30, 10 loaded and 15 on their way, it asks for
    // 5.
    const int32_t missing = MagazineSize() - BulletsInMagazine - BulletsGoingInMagazine;
    if (missing <= 0) return false;
    const auto inventory = Inventory::Instance();
    const int32_t taken =
        IsPrimary() ? inventory->TakePrimaryAmmoByCount(missing) : inventory->TakeSecondaryAmmoByCount(missing);
    if (taken <= 0) return false;
    BulletsGoingInMagazine += taken;
    return true;
}

void Weapon::Reload(ReloadType type) {
    // Test mode skips both checks, so there a reload starts even with a full magazine or an empty
    // reserve.
    if (!IsTestMode && (isReloading || !CanReload())) return;
    BeginReload();
    if (const auto bar = PowerUpButtonManager::Instance()) bar->ShineButtons(ShineSource::Reload);

    const bool byHand = type == ReloadType::Self;
    // With a ReloadTime of 3, a reload by hand takes 1.5 seconds. This must be set before
    // PlayReloadAnimation, which divides by it.
    EffectiveReloadTime = UsedWeaponStatTemplate->ReloadTime * (byHand ? 0.5f : 1);
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger(
        byHand ? "LevelManuelReloadCount" : "LevelAutoReloadCount", 1);
    PlayReloadAnimation(type);
    CallAfterReal(EffectiveReloadTime, &Weapon::OnReloadComplete);
}

void Weapon::DelayedReload() {
    Reload(ReloadType::Automatic);
    // Cleared even when Reload refuses to start, so a refused attempt doesn't leave the flag set.
    _delayedReloadStarting = false;
}

void Weapon::UpdateAmmo() {
    const auto inventory = Inventory::Instance();
    if (IsPrimary()) {
        inventory->PrimaryAmmo = MagazineSize();
        inventory->SetRemainderPrimaryAmmo(MagazineSize());
    } else {
        // The secondary gun gets one round and one in reserve, whatever its magazine size.
        inventory->SecondaryAmmo = 1;
        inventory->SetRemainderSecondaryAmmo(1);
    }
    AmmoCountChanged->Raise();
    // If a reload is already running this does nothing, and that reload draws on the new reserve
    // when it completes.
    FakeReload();
}

// Takes the bullets first, so with a full magazine or an empty reserve no reload starts. The call
// in OnReloadComplete then only tops up what is still missing.
void Weapon::FakeReload() {
    if (isReloading || !TakeBulletsFromInventory()) return;
    BeginReload();
    CallAfterReal(PurchaseReloadSeconds, &Weapon::OnReloadComplete);
}

void Weapon::BeginReload() {
    if (const auto buttons = WeaponUI::Instance()) buttons->ChangeReloadState(true);
    // The zoom is dropped before the reload camera takes over, and the flag lets OnReloadComplete
    // bring it back.
    if (*IsZoomedIn) {
        ZoomOut();
        _willBeZoomedAfterReload = true;
    }
    // A gun that is hidden behind the binoculars reloads unseen.
    if (reloadCamera && IsRunning()) {
        if (reloadImpulseSource) CallAfterReal(reloadImpulseDelay, &Weapon::OnReloadCameraShake);
        CameraManager::Instance()->EnableCrosshair(false);
        CameraManager::Instance()->SwapCamera(reloadCamera);
    }
    SetIsReloading(true);
    ReleaseTrigger();
    PlayReloadFx();
}

void Weapon::OnReloadComplete() {
    // A gun that no longer runs still gets its bullets below, but leaves the camera and the zoom
    // alone.
    if (IsRunning()) {
        if (reloadCamera) ReturnToMainCamera();
        if (_willBeZoomedAfterReload) ZoomIn();
    }
    if (const auto buttons = WeaponUI::Instance()) buttons->ChangeReloadState(false);

    // The result doesn't matter here: after FakeReload there may be nothing left to take, and the
    // bullets reserved earlier are added all the same.
    TakeBulletsFromInventory();
    // The exchange empties the count in the same step, so the next reload starts from zero.
    BulletsInMagazine += std::exchange(BulletsGoingInMagazine, 0);
    UpdateMagazineInInventory();
    SetIsReloading(false);

    if (const auto bar = PowerUpButtonManager::Instance()) bar->StopShineButtons(ShineSource::Reload);
    AmmoCountChanged->Raise();
    ResumeHeldFire();
}

// The manager's copy of the flag is what WeaponManager::CanSwap reads, so it must follow every
// change. In test mode the test manager holds it instead.
void Weapon::SetIsReloading(bool value) {
    isReloading = value;
    if (IsTestMode) {
        WeaponTestManager::Instance()->IsWeaponOnReload = value;
    } else {
        WeaponManager::Instance()->IsWeaponOnReload = value;
    }
    WeaponReloading->Raise(value);
}

void Weapon::PlayReloadFx() { audioSourceOne->PlayOneShot(reloadSound); }

void Weapon::OnReloadCameraShake() { reloadImpulseSource->GenerateImpulse(ReloadImpulseForce); }

void Weapon::PlayReloadAnimation(ReloadType) {
    const auto player = PlayerController::Instance();
    const bool unscaled = player && player->UpdateMode == PlayerController::TimeMode::Unscaled;
    ReloadAnimationDuration = ReloadClipLength(WeaponAnimator);
    // A clip of 3 seconds and a reload of 1.5 give a speed of 2. In unscaled mode the divisor is
    // 1, so the multiplier is simply the clip's length.
    ReloadAnimationSpeedMultiplier = ReloadAnimationDuration / (unscaled ? 1 : EffectiveReloadTime);
    if (reloadCamera) StartRoutine(PauseRoutine(Node()->GetAllInChildren<Animator>()));
}

void Weapon::AnimateReload(Ref<Animator> animator, ReloadType type) {
    WeaponAnimator = animator;
    // The qualified call stays with this class's version, whatever a derived class overrides. It
    // has to come after WeaponAnimator is set, since the clip length is read from it.
    Weapon::PlayReloadAnimation(type);
    if (*PlayerController::TimeFlow == PlayerController::TimeSpeed::SlowMotion) ReloadAnimationSpeedMultiplier /= 2;
    TriggerReloadClip(animator, ReloadAnimationSpeedMultiplier);
}

void Weapon::TriggerReloadClip(Ref<Animator> animator, float speed) {
    if (!animator) return;
    animator->SetFloat("reloadSpeed", speed);
    animator->SetTrigger("reload");
}

// The first clip with "reload" in its name counts, in upper or lower case. Without an animator or
// such a clip the result is 3 seconds, which keeps the speed above zero.
float Weapon::ReloadClipLength(Ref<Animator> animator) {
    if (!animator) return UnknownClipSeconds;
    for (const Animator::ClipInfo& clip : animator->Clips()) {
        if (Contains(ToLower(clip.name), "reload")) return clip.length;
    }
    return UnknownClipSeconds;
}

// Freezes the reload camera and the given animators while the time scale is 0. The inner wait
// doesn't look at isReloading, so the animators get their speed back even if the reload ends
// during the pause.
Routine Weapon::PauseRoutine(std::vector<Ref<Animator>> animators) {
    for (; isReloading; co_await NextFrame()) {
        if (Time::Scale() > 0) continue;
        reloadCamera->SetEnabled(false);
        for (const auto& animator : animators) animator->speed = 0;
        co_await Until([] { return Time::Scale() > 0; });
        for (const auto& animator : animators) animator->speed = 1;
        // Another camera may have become active in the meantime, so this one comes back only if it
        // is still the active one.
        reloadCamera->SetEnabled(CameraManager::Instance()->ActiveVirtualCamera() == reloadCamera);
    }
}

}  // namespace Player::WeaponSystem
