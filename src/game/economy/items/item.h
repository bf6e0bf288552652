#pragma once

#include "engine/data/asset.h"

class Picture;

namespace Game::Inventory {

/// Anything that can be won, bought or held. Saves hold copies, so items are told apart by `itemName` alone.
class Item : public Asset {
    DECLARE_TYPE(Item, Asset);

public:
    enum class ItemType {
        Chest,
        PowerUp,
        HealthCard,
        CoinCard,
        WeaponCard,
        HeroCard,
        DiamondCard,
        Nothing,
        Extras,
        ExtraWithSprite
    };
    enum class ItemGrade { Tier1, Tier2, Tier3, NoTier };

    /// A copy read from a save has no pictures, and finds its own by `itemIconId`.
    std::shared_ptr<Picture> Icon() const;
    /// The face of its loot card: `cardIcon`, or else its icon.
    std::shared_ptr<Picture> CardIcon() const { return cardIcon ? cardIcon : Icon(); }
    virtual void OnReceiveItem() {}

    std::string itemName;
    std::string weaponName;
    std::shared_ptr<Picture> itemIcon;
    std::shared_ptr<Picture> cardIcon;
    int32_t itemIconId = 0;
    ItemType type = ItemType::Chest;
    ItemGrade grade = ItemGrade::Tier1;
    /// The kind of power-up that it is in battle.
    std::string scriptName;
    std::string description;
    /// The grant handler that runs when it is received.
    std::string scriptMethodName;
    /// The number on its loot card.
    int32_t count = 1;
    int32_t weaponLevel = 0;
};

using ItemList = std::vector<std::shared_ptr<Item>>;

/// An item with a count, or an amount of diamonds and coins.
struct InventoryTuple {
    DECLARE_RECORD(InventoryTuple);

    int32_t ItemCount = 0;
    std::shared_ptr<Item> InventoryItem;
    int32_t Gems = 0;
    int32_t Coins = 0;
};

}  // namespace Game::Inventory
