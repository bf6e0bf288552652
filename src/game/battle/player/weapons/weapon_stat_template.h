#pragma once

#include "engine/base/vector.h"
#include "engine/data/asset.h"
#include "game/economy/unlocks/weapon_unlock_upgrade_state.h"

class Material;

namespace Player::WeaponSystem {

/// The statistics of one gun at one upgrade level.
class WeaponStatTemplate : public Asset {
    DECLARE_TYPE(WeaponStatTemplate, Asset);

public:
    float Damage = 0;
    /// Rounds a minute.
    int32_t FireRate = 60;
    /// Degrees that one shot turns the gun upwards.
    float Recoil = 0;
    /// Of an automatic reload; one by hand takes half.
    float ReloadTime = 3;
    int32_t MagazineSize = 1;
    Vec2 Spread;
    float OverheatTime = 5;
    float CoolDownTime = 2;
    std::shared_ptr<Material> UpgradeMaterial;
    Game::Cards::UpgradeLevel WeaponUpgradeLevel = Game::Cards::UpgradeLevel::Level1;

private:
    void OnLoaded() override;
};

}  // namespace Player::WeaponSystem
