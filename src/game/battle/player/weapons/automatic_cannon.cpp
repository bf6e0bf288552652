/*
 * Fires for as long as the trigger is held, plays an effect once a pull has fired enough rounds,
 * and asks for a reload when a shot finds the magazine empty.
 */
#include "game/battle/player/weapons/automatic_cannon.h"

#include "engine/render/effects/particle_system.h"

namespace Player::WeaponSystem {

DEFINE_TYPE(AutomaticCannon) {
    FIELD(amountOfBulletsToOverheat);
    FIELD(overheatTemplate).Required();
}

void AutomaticCannon::OnCreate() {
    RapidFireWeapon::OnCreate();
    OverheatFx = Instantiate(overheatTemplate, Node())->Get<ParticleSystem>();
}

void AutomaticCannon::PullTrigger() {
    if (OnCooldown || TriggerPulled || FullAutoShooting) {
        // EndCooldown picks this up and resumes the fire if it can.
        _pullPostponed = true;
        return;
    }
    Weapon::PullTrigger();
    ShotsFired = 0;
    StartAutomaticFire();
}

void AutomaticCannon::ReleaseTrigger() {
    Weapon::ReleaseTrigger();
    // Stopping starts a cooldown, so a release without fire under way must not get here.
    if (FullAutoShooting) StopAutomaticFire();
}

void AutomaticCannon::FireNextRound() {
    // Refused rounds do not count. The count is not reset at the limit, so each further round of
    // the same pull plays the effect again.
    if (ShootBullet() && ++ShotsFired >= amountOfBulletsToOverheat) OverHeat();
}

bool AutomaticCannon::ShootBullet() {
    if (BulletsInMagazine <= 0) Reload(ReloadType::Automatic);
    return Weapon::ShootBullet();
}

void AutomaticCannon::OverHeat() { OverheatFx->Play(); }

}  // namespace Player::WeaponSystem
