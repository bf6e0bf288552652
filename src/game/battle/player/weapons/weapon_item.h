/*
 * Declares the data that describes one gun, without logic of its own. Managers find a profile by
 * id, type or chosen flag, then follow weaponTemplate to the gun itself.
 */
#pragma once

#include "engine/scene/node_template.h"
#include "game/economy/items/item.h"
#include "game/economy/shop/currency.h"

class Picture;

namespace Player::WeaponSystem {
class WeaponStatTemplate;
}

namespace Player::WeaponSystem::WeaponItemSystem {

/// The profile of one gun: its identity, template, statistics and prices.
class WeaponItem : public Asset {
    DECLARE_TYPE(WeaponItem, Asset);

public:
    enum class WeaponType { MachineGun, SniperRifle, AntiAir, Secondary };

    // Must be unique: WeaponManager takes the first match and refuses a change to the id it
    // already holds.
    int32_t id = 0;
    WeaponType type = WeaponType::MachineGun;
    std::string name;
    std::string description;
    Game::Inventory::Item::ItemGrade tier = Game::Inventory::Item::ItemGrade::Tier1;
    std::shared_ptr<Picture> weaponSprite;
    // If several profiles of a type are marked, WeaponItemManager returns the first it meets.
    bool chosen = false;
    bool locked = false;
    std::shared_ptr<Game::Inventory::Item> usedCard;
    float showcaseScaler = 1;
    Template weaponTemplate;
    bool defaultWeapon = false;
    /// This list and those below it are indexed by upgrade level.
    std::vector<std::shared_ptr<WeaponStatTemplate>> weaponStats;
    std::vector<std::shared_ptr<Assets::Scripts::UI::MainScreen::Shop::Currency>> buyingCurrencies;
    std::vector<int32_t> coinCosts;
    std::vector<int32_t> cardCosts;
    std::vector<std::shared_ptr<Picture>> SpriteArray;
    // A single number for the gun, not a value per upgrade level.
    int32_t orderInArmoryCategory = 0;
};

}  // namespace Player::WeaponSystem::WeaponItemSystem
