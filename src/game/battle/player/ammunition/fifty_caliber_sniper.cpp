/*
 * Flies a rifle bullet whose hit is settled by a ray from the main camera, and lets a second
 * camera ride with it in slow motion on some shots. PhysicsStepMovement picks the one callback
 * that moves the bullet, and doubles as the sign that the bullet camera is running. Picking the
 * target may start that camera, and DestroyBullet ends it.
 */
#include "game/battle/player/ammunition/fifty_caliber_sniper.h"

#include "engine/audio/audio_source.h"
#include "engine/render/cameras/virtual_camera.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/infantry/nav_troop_controller.h"

namespace Player::AmmunitionSystem::Ammunitions {

namespace {

constexpr float BulletCamTimeScale = 0.05f;

bool IsTimeStopped() { return *PlayerController::TimeFlow == PlayerController::TimeSpeed::SlowMotion; }

bool IsFlamethrower(Ref<Damageable> target) {
    const auto soldier = target->Get<Enemy::Nav_AI::NavTroopController>();
    return soldier && soldier->TroopType() == Enemy::Nav_AI::TroopTypes::Flamethrower;
}

}  // namespace

DEFINE_TYPE(FiftyCaliberSniper) {
    FIELD(_bulletVcam).Required();
    FIELD(_bulletAudio).Required();
    FIELD(minBulletCamDistance);
}

void FiftyCaliberSniper::OnFrame() {
    if (PhysicsStepMovement) return;
    Advance(Time::Delta() * velocity);
    CheckCollision();
}

void FiftyCaliberSniper::OnPhysicsStep() {
    if (PhysicsStepMovement) DirectHit::OnPhysicsStep();
}

void FiftyCaliberSniper::DoRaycastAndPickTarget() {
    hasBulletCamTarget = false;
    PickTargetAhead(CameraManager::Instance()->MainCamera()->Node());
    if (!RcHit) return;
    // The hit is taken from the eye, so the bullet must be seen to go there too.
    Node()->LookAt(HitPoint);

    const auto enemy = Damageable::BehindCollider(RcHit->collider).As<EnemyHpController>();
    const bool headShot = enemy && enemy->ZoneOf(RcHit->collider) == DamageType::HeadShot;
    // A head shot is left out here, so that even one on a flamethrower soldier must still meet the
    // distance and cooldown tests.
    const bool burstsFuelTank = enemy && !headShot && IsFlamethrower(enemy) && enemy->WillDieOnDamage(Damage);
    // This records what kind of target was struck, and stays true even when the bullet camera is
    // then refused.
    hasBulletCamTarget = headShot || burstsFuelTank || RcHit->Node()->Name() == "Barrell(Clone)";
    if (hasBulletCamTarget) CheckStartBulletCam(*RcHit, burstsFuelTank);
}

void FiftyCaliberSniper::CheckStartBulletCam(const RayHit& hit, bool bypass) {
    Utilities::Cooldown& cooldown = WeaponSystem::WeaponManager::Instance()->sniperBulletCamCooldown;
    // With a minimum of 50, a head shot at 40 is refused and one at 60 needs a ready cooldown,
    // while a burst fuel tank passes at either distance. Stopped time refuses them all.
    if (IsTimeStopped() || !(bypass || (hit.distance >= minBulletCamDistance && cooldown.IsReady()))) return;
    cooldown.EnterCooldown();
    StartBulletCam();
}

void FiftyCaliberSniper::StartBulletCam() {
    Time::SetScale(BulletCamTimeScale);
    // From here OnFrame advances the bullet and OnPhysicsStep does nothing, so the two never both
    // move it.
    PhysicsStepMovement = false;
    CameraManager::Instance()->MainVirtualCamera()->SetEnabled(false);
    CameraManager::Instance()->EnableCrosshair(false);
    _bulletVcam->SetEnabled(true);
    _bulletAudio->Play();
}

void FiftyCaliberSniper::DestroyBullet() {
    DirectHit::DestroyBullet();
    // Without this test, the end of an ordinary shot would also reset the time scale and switch
    // the main camera and crosshair back on.
    if (IsBulletCamRunning()) StopBulletCam();
}

void FiftyCaliberSniper::StopBulletCam() {
    _bulletAudio->Stop();
    // A time stopper or a pause that came meanwhile owns the time scale now.
    if (!IsTimeStopped() && Time::Scale() > 0) Time::SetScale(1);
    CameraManager::Instance()->MainVirtualCamera()->SetEnabled(true);
    CameraManager::Instance()->EnableCrosshair(true);
    _bulletVcam->SetEnabled(false);
    PhysicsStepMovement = true;
}

}  // namespace Player::AmmunitionSystem::Ammunitions
