/*
 * Looks up the chosen gun of a kind, with shorthands that all go through one search. The class
 * stores no result, so every call searches again, and callers must expect null when no profile is
 * marked.
 */
#pragma once

#include "game/battle/player/weapons/weapon_item.h"
#include "game/core/singleton.h"

namespace Player::WeaponSystem::WeaponItemSystem {

/// Finds the gun of each kind whose profile is marked as chosen.
class WeaponItemManager : public AutoCleanupSingleton<WeaponItemManager> {
    DECLARE_TYPE(WeaponItemManager, AutoCleanupSingleton<WeaponItemManager>);

public:
    using Kind = WeaponItem::WeaponType;

    std::shared_ptr<WeaponItem> CurrentMachineGun() const { return GetChosenWeaponOfType(Kind::MachineGun); }
    std::shared_ptr<WeaponItem> CurrentSniperRifle() const { return GetChosenWeaponOfType(Kind::SniperRifle); }
    std::shared_ptr<WeaponItem> CurrentAntiAir() const { return GetChosenWeaponOfType(Kind::AntiAir); }
    std::shared_ptr<WeaponItem> GetChosenWeaponOfType(Kind type) const;
};

}  // namespace Player::WeaponSystem::WeaponItemSystem
