/*
 * Lists the gun statistics that content can set and rejects unusable values once they are loaded.
 */
#include "game/battle/player/weapons/weapon_stat_template.h"

#include "engine/render/material.h"

namespace Player::WeaponSystem {

DEFINE_TYPE(WeaponStatTemplate) {
    FIELD(Damage);
    FIELD(FireRate);
    FIELD(Recoil);
    FIELD(ReloadTime);
    FIELD(MagazineSize);
    FIELD(Spread);
    FIELD(OverheatTime);
    FIELD(CoolDownTime);
    FIELD(UpgradeMaterial);
    FIELD(WeaponUpgradeLevel);
}

// A ReloadTime of 0 would make the reload animation divide by zero. Damage, Recoil, Spread and
// OverheatTime aren't checked.
void WeaponStatTemplate::OnLoaded() {
    if (FireRate <= 0 || MagazineSize <= 0 || ReloadTime <= 0 || CoolDownTime <= 0) {
        throw ContentError(Origin(), "FireRate, MagazineSize, ReloadTime and CoolDownTime must be above 0");
    }
}

}  // namespace Player::WeaponSystem
