#pragma once

#include "engine/scene/component.h"
#include "game/battle/player/power_ups/power_up.h"

namespace Player::WeaponSystem {
class Weapon;
}

namespace Valdrake::Game {

/// One power-up that a level offers.
struct PowerUpItem {
    DECLARE_RECORD(PowerUpItem);

    Player::PowerUpSystem::IPowerUp::PowerupType type{};
    int32_t Count = 0;
};

/// The battle's ammunition, and the power-ups that its bar offers.
class Inventory : public Component, public HasInstance<Inventory> {
    DECLARE_TYPE(Inventory, Component);

public:
    Inventory();

    /// These give what the reserve could spare.
    int32_t TakePrimaryAmmoByCount(int32_t count);
    int32_t TakeSecondaryAmmoByCount(int32_t count);

    /// Rounds left for the battle, the magazine included.
    int32_t RemainderPrimaryAmmo() const { return remainderPrimaryAmmo; }
    int32_t RemainderSecondaryAmmo() const { return remainderSecondaryAmmo; }
    void SetRemainderPrimaryAmmo(int32_t rounds);
    void SetRemainderSecondaryAmmo(int32_t rounds);
    void UpdateRemainderAmmo();

    /// The reserves, outside the magazines.
    int32_t PrimaryAmmo = 0;
    int32_t SecondaryAmmo = 0;
    int32_t primaryAmmoInMagazine = 0;
    int32_t SecondaryAmmoInMagazine = 0;
    int32_t SpentPrimaryAmmo = 0;
    int32_t SpentSecondaryAmmo = 0;
    /// Secondary shots still allowed in this battle.
    int32_t SecondaryAmmoPerRound = 0;
    int32_t ExtraSecondaryAmmoAddition = 0;
    std::vector<PowerUpItem> UsablePowerups;

private:
    void OnCreate() override;
    void Initialize();
    void OnWeaponLoaded(Ref<SceneNode> weaponInstance);
    void SetUpRange(int32_t magazineSize);
    void SetUpPrimary(int32_t magazineSize);
    void SetUpSecondary(int32_t magazineSize);
    const std::vector<PowerUpItem>& PowerupsOfLevel() const;

    std::vector<PowerUpItem> _machineGunPowerups;
    std::vector<PowerUpItem> _sniperPowerups;
    std::vector<PowerUpItem> _antiAirPowerups;
    std::vector<PowerUpItem> _airToGroundPowerups;
    int32_t initialSecondaryAmmoInMagazine = 0;
    int32_t remainderPrimaryAmmo = 0;
    int32_t remainderSecondaryAmmo = 0;
    bool _isInitializedPrimary = false;
    bool _isInitializedSecondary = false;
};

}  // namespace Valdrake::Game
