#include "game/battle/player/weapons/rapid_fire_weapon.h"

#include "engine/render/effects/particle_system.h"
#include "game/battle/player/weapons/weapon_manager.h"

namespace Player::WeaponSystem {

namespace {
constexpr float RestAfterRelease = 0.05f;
}

DEFINE_TYPE(RapidFireWeapon) {
    FIELD(bulletCapsuleFx);
    FIELD(FullAutoShooting).RunTime();
}

void RapidFireWeapon::OnDisable() {
    FullAutoShooting = false;
    TriggerPulled = false;
    Weapon::OnDisable();
}

void RapidFireWeapon::PlayVisualFx() {
    Weapon::PlayVisualFx();
    if (bulletCapsuleFx) bulletCapsuleFx->Play();
}

void RapidFireWeapon::StartAutomaticFire() {
    _automaticFireRoutine.Stop();
    // The first round goes before the fire counts as under way: a release that it causes, as a round refused during
    // a reload does, neither ends the fire nor waits for its fewest rounds.
    _automaticFireRoutine = StartRoutine(AutomaticFire());
    FullAutoShooting = true;
}

void RapidFireWeapon::StopAutomaticFire() {
    FullAutoShooting = false;
    AddCoolDown(ShotInterval() + RestAfterRelease);
}

Routine RapidFireWeapon::AutomaticFire() {
    Cadence cadence;
    do {
        if (Time::Scale() > 0) FireNextRound();
        co_await cadence.RealSeconds(ShotInterval() / WeaponManager::Instance()->FireRateMultiplier);
    } while (FullAutoShooting);
}

void RapidFireWeapon::AddCoolDown(float time) {
    OnCooldown = true;
    CancelCall(&RapidFireWeapon::EndCooldown);
    CallAfterReal(time, &RapidFireWeapon::EndCooldown);
}

void RapidFireWeapon::EndCooldown() {
    OnCooldown = false;
    if (std::exchange(_pullPostponed, false)) ResumeHeldFire();
}

}  // namespace Player::WeaponSystem
