#pragma once

#include "game/economy/items/item.h"

namespace Player::HeroSystem {
class Hero;
}
namespace Player::WeaponSystem::WeaponItemSystem {
class WeaponItem;
}

namespace Game::Inventory {

/// Things that one offer grants together.
class ItemBundle : public Asset {
    DECLARE_TYPE(ItemBundle, Asset);

public:
    /// False when a step failed; what was granted before it stays. Does not save.
    bool ReceiveItems() const;

    std::string Name;
    int32_t BundleCoins = 0;
    int32_t BundleDiamonds = 0;
    std::vector<InventoryTuple> BundleItems;
    std::vector<std::shared_ptr<Player::HeroSystem::Hero>> BundleHeroes;
    std::vector<std::shared_ptr<Player::WeaponSystem::WeaponItemSystem::WeaponItem>> BundleWeapons;

private:
    void Grant() const;
};

}  // namespace Game::Inventory
