/*
 * Carries out what the player's guns have in common: taking statistics, placing the camera, firing
 * a round, recoil and zoom. Initialize picks the stat template that almost everything else reads,
 * and OnStart then fills the magazine and sets up the eye. ShootBullet is the centre of firing: it
 * spends a round, spawns and launches the projectile, and kicks the gun. Zoom state is shared by
 * all guns through the static IsZoomedIn, while the camera rig, crosshair and inventory are
 * reached through singletons.
 */
#include "game/battle/player/weapons/weapon.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/random.h"
#include "engine/render/cameras/camera_shake.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/picture.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/hud/crosshair_controller.h"
#include "game/battle/flow/hud/weapon_ui.h"
#include "game/battle/player/ammunition/direct_hit.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/weapons/scope.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/player/weapons/weapon_stat_template.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/extensions.h"
#include "game/core/pools/object_pooler.h"
#include "game/devtools/test/test_player_controller.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"

namespace Player::WeaponSystem {

using AmmunitionSystem::Ammunition;
using Managers::StatisticsManager;
using Valdrake::Game::Inventory;

namespace {
constexpr int32_t TestModeRounds = 1000;
constexpr float IronSightShakeGain = 0.3f;
constexpr float MostRecoilReturned = 6;
constexpr float NearestZero = 6;
constexpr float FurthestZero = 400;
constexpr float EyeMoveSeconds = 0.3f;
}  // namespace

DEFINE_TYPE(WeaponBase) { FIELD(weaponSpot).Required(); }

DEFINE_TYPE(Weapon) {
    FIELD(weaponName);
    FIELD(weaponIcon);
    FIELD(weaponItem).Required();
    FIELD(category);
    FIELD(requiresTripod);
    FIELD(weaponTripod);
    FIELD(turningAngleLimits);
    FIELD(scope);
    FIELD(noiseProfile);
    FIELD(maxAmplitude);
    FIELD(recoilDirection);
    FIELD(multiDirectionalXRecoil);
    FIELD(availableShootingModes).Required();
    FIELD(availableAmmunition).Required();
    FIELD(bulletSpawnPoint).Required();
    FIELD(followOffset);
    FIELD(aimOffset);
    FIELD(disablesCrosshair);
    FIELD(usesIronSightsInZoom);
    FIELD(ironSight);
    FIELD(ironSightCamera);
    FIELD(cameraRotationDampenerPivot);
    FIELD(reloadCamera);
    FIELD(reloadImpulseSource);
    FIELD(reloadImpulseDelay);
    FIELD(audioSourceOne).Required();
    FIELD(audioSourceTwo).Required();
    FIELD(reloadSound);
    FIELD(outOfAmmoSound);
    FIELD(singleShotSounds);
    FIELD(muzzleFlashFx);
    FIELD(skinMaterialAppliesTo);
    FIELD(partsToHideInPreview);
    FIELD(middlePivot);
    FIELD(pivotVerticalPosition);
    FIELD(useCustomPreviewCameraFOV);
    FIELD(customPreviewCameraFOV);
    FIELD(BulletsInMagazine).RunTime();
    FIELD(isReloading).RunTime();
}

// These four read through the chosen template, which is null until Initialize has run.
float Weapon::Damage() const { return UsedWeaponStatTemplate->Damage; }
float Weapon::RecoilForce() const { return UsedWeaponStatTemplate->Recoil; }
int32_t Weapon::FireRate() const { return UsedWeaponStatTemplate->FireRate; }
int32_t Weapon::MagazineSize() const { return UsedWeaponStatTemplate->MagazineSize; }

std::vector<Damageable::TargetType> Weapon::DamageableTypes() const {
    return CurrentAmmunition.Get<Ammunition>()->DealsDamageTo();
}

void Weapon::OnCreate() {
    IsTestMode = static_cast<bool>(TestPlayerController::Instance());
    // The first entry of each list is the default, and at() throws if a list is empty.
    currentShootingMode = availableShootingModes.at(0);
    CurrentAmmunition = availableAmmunition.at(0);
    // Without a camera rig MainCamera stays null, which OnDisable takes as a sign to do nothing.
    if (const auto rig = CameraManager::Instance()) MainCamera = rig->MainCamera();
}

void Weapon::Initialize(std::function<void()> initializedCallback) {
    // A primary gun gets the template the unlock manager picks for its profile; a secondary one
    // uses the first entry of its own list.
    UsedWeaponStatTemplate = IsPrimary() ? ::Game::Cards::UnlockManager::Instance()->GetWeaponStatTemplate(*weaponItem)
                                         : weaponItem->weaponStats.at(0);
    // Each shot multiplies the crosshair spread by this factor. A spread of 0.015 gives 0.015 *
    // 100 + 0.1 = 1.6.
    CrossHairSpreadFactor = UsedWeaponStatTemplate->Spread.x * 100 + 0.1f;
    ApplySkin();
    // A gun on show after a battle, or in the armory, must not touch the battle's state.
    if (States::CombatState::IsCurrent()) SetUpBattleHud();
    if (initializedCallback) initializedCallback();
}

void Weapon::SetUpBattleHud() {
    using Utilities::Extensions::Remap;
    CameraManager::Instance()->EnableCrosshair(!disablesCrosshair);
    if (const auto crosshair = CrosshairController::Instance()) {
        const float spread = UsedWeaponStatTemplate->Spread.x;
        // Both limits follow the same spread range: 0.01 gives 1.5 and 15, 0.02 gives 3 and 30.
        crosshair->maxSpreadFactor = Remap(spread, 0.01f, 0.02f, 1.5f, 3);
        crosshair->MaxSpreadPosition = Remap(spread, 0.01f, 0.02f, 15, 30);
    }
    WeaponManager::Instance()->DamageMultiplier = 1;
    WeaponManager::Instance()->ExplosiveDamageActivated = false;
}

void Weapon::OnStart() {
    if (ArmoryListingMode) return;
    _effectiveRecoil = RecoilForce();
    _effectiveSpread = UsedWeaponStatTemplate->Spread;
    // At 600 rounds a minute the interval is 0.1 s, so a kick lasts about 0.033 s.
    RecoilDuration = ShotInterval() / 3;
    GetSettings();
    PlaceCamera();

    // The test scene has no battle inventory to fill a magazine from.
    BulletsInMagazine = IsTestMode ? TestModeRounds : IsPrimary() ? Inventory::Instance()->primaryAmmoInMagazine : 1;
    UpdateMagazineInInventory();
    AmmoCountChanged->Raise();

    const auto level = ::Game::Levels::LevelProgressManager::Instance()->CurrentLevel();
    const float bossFactor = WeaponManager::Instance()->bossDamageMultiplier;
    // A factor of zero counts as not set, so the multiplier keeps its default of 1, as it does
    // outside boss levels.
    if (level && level->IsBossLevel && bossFactor != 0) _bossDamageMultiplier = bossFactor;
}

void Weapon::GetSettings() { ZoomMultiplier = CommonSettingsManager::CommonSettingsInstance().ZoomMultiplier; }

void Weapon::PlaceCamera() {
    const auto rig = CameraManager::Instance();
    // The level's offset is added to the field itself, so a second call on the same gun would add
    // it twice. OnStart makes the one call.
    followOffset += rig->levelDependentCameraOffset;
    const auto eye = rig->MainVirtualCamera();
    // During a swap the eye glides to the new gun's offset over 0.3 s; otherwise it jumps there at
    // once.
    if (const auto player = PlayerController::Instance(); player && player->IsSwapping()) {
        const Property<Vec3> offset{eye, "followOffset", [eye] { return eye->followOffset; },
                                    [eye](Vec3 value) { eye->followOffset = value; }};
        Tween::To(offset, followOffset, EyeMoveSeconds);
    } else {
        eye->followOffset = followOffset;
    }
    eye->aimOffset = aimOffset;
    if (rig->ActiveCameraNoise) rig->ActiveCameraNoise->profile = noiseProfile;
    if (usesIronSightsInZoom) IronsightShake = ironSightCamera->Get<CameraNoise>();
    // The iron sight camera starts still. PullTrigger raises its shake and ReleaseTrigger drops it
    // again.
    if (IronsightShake) IronsightShake->amplitudeGain = 0;
}

void Weapon::OnFrame() {
    if (ArmoryListingMode) return;
    if (const auto noise = CameraManager::Instance()->ActiveCameraNoise) {
        // The shake fades by twice its peak each second, so a shot's full amplitude is gone in
        // half a second: 0.5 falls by 1 per second. Unscaled time keeps the fade at that pace in
        // slow motion, and the lower bound of zero stops it from going negative.
        noise->amplitudeGain = std::max(0.0f, noise->amplitudeGain - maxAmplitude * 2 * Time::UnscaledDelta());
    }
}

void Weapon::OnDisable() {
    if (!MainCamera || IsAppClosing || ArmoryListingMode || !CameraManager::Instance()) return;
    // ZoomOut may end in ReturnToMainCamera, which would set the crosshair by this gun's
    // preference. The flag holds that back while the gun is being switched off.
    _willNotChangeCrosshairState = true;
    ZoomOut();
    _willNotChangeCrosshairState = false;
    // The reload camera goes off with the gun, and the view must not go with it.
    if (isReloading && reloadCamera) ReturnToMainCamera();
}

// Records the pull and gives feedback, but fires nothing itself. An empty magazine answers with
// the out-of-ammo sound.
void Weapon::PullTrigger() {
    AmmoCountChanged->Raise();
    TriggerPulled = true;
    if (BulletsInMagazine <= 0) audioSourceTwo->PlayOneShot(outOfAmmoSound);
    if (IronsightShake) IronsightShake->amplitudeGain = IronSightShakeGain;
}

// Ends a burst of fire from the player's side and also from ShootBullet, when the magazine is
// empty or a reload is under way. The crosshair growth starts again from 1.
void Weapon::ReleaseTrigger() {
    TriggerPulled = false;
    CurrentCrosshairSpread = 1;
    const auto crosshair = CrosshairController::Instance();
    if (crosshair && CameraManager::Instance()->CrosshairEnabled) crosshair->ResetSpread();
    if (IronsightShake) IronsightShake->amplitudeGain = 0;
    // A release with no shots counted has no climb to give back, so the gun is not turned.
    if (ShotsFired > 0) RemoveAllRecoil();
}

// A test controller, when there is one, decides alone: the real player is not asked even if the
// tester's trigger is up.
void Weapon::ResumeHeldFire() {
    if (const auto tester = TestPlayerController::Instance()) {
        if (tester->IsTriggerBeingPulled) tester->PullTrig();
        return;
    }
    const auto player = PlayerController::Instance();
    if (player && player->IsTriggerBeingPulled) player->PullTrig();
}

// Returns whether a round was fired. The round is spent before the projectile is spawned, and a
// refusal releases the trigger so that spread, shake and recoil settle.
bool Weapon::ShootBullet() {
    // Refilling before the check means that test mode never runs dry.
    if (IsTestMode) BulletsInMagazine = TestModeRounds;
    if (BulletsInMagazine <= 0 || isReloading) {
        ReleaseTrigger();
        return false;
    }
    CreateCameraShake();
    if (const auto buttons = WeaponUI::Instance()) buttons->PlayShootAnim();
    ConsumeAmmo();
    PlayFireAnimation();
    SpawnBullet();
    PlaySoundFx();
    // Automatic fire flashes on even values of ShotsFired only, such as 0, 2 and 4; single shots
    // always flash, and bursts do not flash here.
    const bool flashes = currentShootingMode == ShootingMode::Single ||
                         (currentShootingMode == ShootingMode::Auto && ShotsFired % 2 == 0);
    if (flashes) PlayVisualFx();
    ApplyRecoil();
    // The reload flag was clear at the top, so this test matters only if a step in between began a
    // reload.
    if (!isReloading) PlayHaptic();
    return true;
}

void Weapon::CreateCameraShake() {
    if (const auto noise = CameraManager::Instance()->ActiveCameraNoise) noise->amplitudeGain = maxAmplitude;
}

void Weapon::ConsumeAmmo() {
    // Leaving here spares the magazine, the inventory and the spent-ammo statistic alike.
    if (*WeaponManager::NoReloadActive) return;
    --BulletsInMagazine;
    UpdateSpentAmmoInInventory();
    UpdateMagazineInInventory();
    StatisticsManager::Instance()->ChangeDeltaInteger("CurrentAmmoSpent", 1);
    AmmoCountChanged->Raise();
}

// Counts by one, so it must run exactly once for each round; UpdateMagazineInInventory writes the
// whole count and can be repeated.
void Weapon::UpdateSpentAmmoInInventory() {
    const auto inventory = Inventory::Instance();
    if (IsPrimary()) {
        ++inventory->SpentPrimaryAmmo;
        inventory->SetRemainderPrimaryAmmo(inventory->RemainderPrimaryAmmo() - 1);
    } else {
        ++inventory->SpentSecondaryAmmo;
        inventory->SetRemainderSecondaryAmmo(inventory->RemainderSecondaryAmmo() - 1);
    }
}

void Weapon::UpdateMagazineInInventory() {
    const auto inventory = Inventory::Instance();
    (IsPrimary() ? inventory->primaryAmmoInMagazine : inventory->SecondaryAmmoInMagazine) = BulletsInMagazine;
}

void Weapon::SpawnBullet() {
    // When the pool hands back nothing, no projectile is launched, and the rest of the shot still
    // plays.
    if (SpawnAmmoAt(bulletSpawnPoint)) ActivateAmmo(CurrentBullet);
}

Ref<SceneNode> Weapon::SpawnAmmoAt(Ref<SceneNode> point) {
    // Holds the latest round only; the next spawn replaces it.
    CurrentBullet = Utilities::ObjectPooler::Instance()->Spawn(CurrentAmmunition, point->Position());
    return CurrentBullet;
}

void Weapon::ActivateAmmo(Ref<SceneNode> ammo) {
    const auto ammunition = ammo->Get<Ammunition>();
    if (!ammunition) return;
    // The owner is set before Launch, because Launch ends by sending the round live.
    ammunition->ParentWeapon = this;
    // With a boss factor of 1.5, a gun of damage 100 launches a round of 150.
    Launch(ammunition, _bossDamageMultiplier * Damage(), CreateRandomSpread());
    ammunition->DestroyCallback = OwnedBy(this, [this] { OnAmmoDestroyed(); });
}

// The round must already stand at its muzzle, since the zeroed direction is worked out from its
// position. GoLive comes last so that the round starts with its spread, damage and direction in
// place.
void Weapon::Launch(Ref<Ammunition> ammunition, float damage, Vec3 spread) {
    ammunition->SpreadDirection = spread;
    ammunition->Damage = damage;
    ammunition->ZeroedDirection = ZeroedFrom(ammunition->Node()->Position());
    ammunition->GoLive();
}

// Finds what the eye looks at within 400 units and points the round from the muzzle to it. With no
// hit, or one at 6 units or nearer, the eye's own forward direction serves. A muzzle 0.5 below the
// eye climbs slightly towards a mark at 100, but at a distance of 2 it would have to tilt by about
// 14 degrees.
Vec3 Weapon::ZeroedFrom(Vec3 muzzle) const {
    const auto eye = MainCamera->Node();
    const auto mark =
        Physics::Raycast(eye->Position(), eye->Forward(), FurthestZero, AmmunitionSystem::ShootableLayers());
    return mark && mark->distance > NearestZero ? (mark->point - muzzle).Normalized() : eye->Forward();
}

// The axes are drawn separately, so rounds scatter over a rectangle rather than a circle.
Vec3 Weapon::CreateRandomSpread() const {
    const float x = Random::Range(-_effectiveSpread.x, _effectiveSpread.x);
    return {x, Random::Range(-_effectiveSpread.y, _effectiveSpread.y), 0};
}

void Weapon::PlaySoundFx() {
    if (singleShotSounds.empty()) return;
    audioSourceOne->pitch = Random::Range(0.9f, 1.0f);
    audioSourceOne->PlayOneShot(Random::Pick(singleShotSounds));
}

void Weapon::PlayVisualFx() {
    if (muzzleFlashFx) muzzleFlashFx->Play();
}

void Weapon::PlayHaptic() { VibrationManager::Instance()->HapticLight(); }

// Kicks the gun for a third of the shot interval; RemoveRecoil then takes the other two thirds, so
// the cycle ends as the next shot falls due. Of the two turns only the vertical one is given back.
void Weapon::ApplyRecoil() {
    RecoilDuration = ShotInterval() / 3;
    // Upward climb is kept as a negative total. With a recoil of 2 and a vertical direction of 1,
    // a shot takes it to -2 and RemoveRecoil brings it to -1.
    _totalRecoilAngleApplied -= _effectiveRecoil;
    const float side = multiDirectionalXRecoil ? static_cast<float>(Random::Range(-1, 2)) : 1;
    Kick(side * _effectiveRecoil * recoilDirection.x, Vec3::Up, RecoilDuration);
    Kick(-_effectiveRecoil * recoilDirection.y, Vec3::Right, RecoilDuration).OnComplete([this] { RemoveRecoil(); });
    ApplyCrosshairSpread();
}

void Weapon::RemoveRecoil() {
    const float half = _effectiveRecoil * recoilDirection.y * 0.5f;
    Kick(half, Vec3::Right, 2 * RecoilDuration);
    _totalRecoilAngleApplied += half;
}

// Turns the gun back down by what is left of the climb, at most 6 degrees. A total of -4 returns
// 4, while -10 is held at -6 and returns 6. The total is cleared in either case.
void Weapon::RemoveAllRecoil() {
    Kick(-std::max(_totalRecoilAngleApplied, -MostRecoilReturned), Vec3::Right, 8 * RecoilDuration);
    _totalRecoilAngleApplied = 0;
}

Tween Weapon::Kick(float degrees, Vec3 cameraAxis, float seconds) {
    // The axis is fixed in world space when the kick starts, so later camera movement does not
    // bend a kick already running.
    const Vec3 axis = MainCamera->Node()->DirectionToWorld(cameraAxis);
    return Tween::By(RotationOf(Node()), Rotation::AngleAxis(degrees, axis), seconds);
}

void Weapon::ApplyCrosshairSpread() {
    const auto crosshair = CrosshairController::Instance();
    if (!crosshair || !CameraManager::Instance()->CrosshairEnabled) return;
    // Growth compounds: with a factor of 1.6, successive shots give 1.6, 2.56 and about 4.1, until
    // ReleaseTrigger resets it.
    CurrentCrosshairSpread *= CrossHairSpreadFactor;
    crosshair->Spread(CurrentCrosshairSpread);
}

bool Weapon::ToggleZoom() {
    // A reload leaves the zoom as it is, and the caller gets the current state.
    if (isReloading) return *IsZoomedIn;
    if (*IsZoomedIn) {
        ZoomOut();
        return false;
    }
    ZoomIn();
    StatisticsManager::Instance()->ChangeDeltaInteger("LevelZoomOpenedCount", 1);
    return true;
}

void Weapon::ChangeZoom(bool zoom) {
    if (zoom && !*IsZoomedIn) {
        ZoomIn();
    } else if (*IsZoomedIn) {
        ZoomOut();
    }
}

// ToggleZoom refuses during a reload, so a press then only queues the zoom. A release during a
// reload zooms out if the gun is zoomed, and otherwise just clears the queue.
void Weapon::HoldZoom(bool held) {
    if (held && !*IsZoomedIn) ToggleZoom();
    if (!held && (*IsZoomedIn || !isReloading)) ZoomOut();
    // This comes last because ZoomIn and ZoomOut also write the state wanted after a reload, and
    // the button has the final say.
    QueueZoom(held);
}

void Weapon::ZoomIn() {
    if (LockZoom) return;
    const auto rig = CameraManager::Instance();
    TellHudZoomState(true);
    IsZoomedIn = true;
    _willBeZoomedAfterReload = true;
    const auto camera = usesIronSightsInZoom ? ironSightCamera : rig->MainVirtualCamera();
    // A default of 60 with a multiplier of 2 gives 30. With iron sights the main camera keeps its
    // own field of view, so ZoomOut only has to swap cameras.
    camera->fieldOfView = rig->DefaultWeaponFov / ZoomMultiplier;
    if (usesIronSightsInZoom) {
        rig->EnableCrosshair(false);
        rig->SwapCamera(ironSightCamera);
    }
}

// Does not ask whether the gun is zoomed, since OnDisable calls it in either state.
void Weapon::ZoomOut() {
    const auto rig = CameraManager::Instance();
    TellHudZoomState(false);
    IsZoomedIn = false;
    _willBeZoomedAfterReload = false;
    if (usesIronSightsInZoom) {
        ReturnToMainCamera();
    } else {
        rig->MainVirtualCamera()->fieldOfView = rig->DefaultWeaponFov;
    }
}

void Weapon::TellHudZoomState(bool zoomed) {
    if (const auto buttons = WeaponUI::Instance()) buttons->ChangeZoomState(zoomed);
}

void Weapon::ReturnToMainCamera() {
    const auto rig = CameraManager::Instance();
    if (!_willNotChangeCrosshairState) rig->EnableCrosshair(!disablesCrosshair);
    rig->SwapCamera(rig->MainVirtualCamera());
}

void Weapon::ApplySkin() {
    // Needs the stat template, so Initialize calls this only after choosing one.
    for (const auto& renderer : skinMaterialAppliesTo) renderer->SetMaterial(UsedWeaponStatTemplate->UpgradeMaterial);
    if (scope) scope->SetScopeVariables(static_cast<int32_t>(UsedWeaponStatTemplate->WeaponUpgradeLevel));
}

void Weapon::ApplyEffectMaterial(const std::shared_ptr<Material>& material) {
    for (const auto& renderer : skinMaterialAppliesTo) renderer->materials.push_back(material);
}

void Weapon::RemoveEffectMaterial(const std::shared_ptr<Material>& material) {
    // Removes every entry of this material, so one call undoes several additions.
    for (const auto& renderer : skinMaterialAppliesTo) std::erase(renderer->materials, material);
}

}  // namespace Player::WeaponSystem
