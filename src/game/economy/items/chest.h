#pragma once

#include "game/economy/items/item.h"

namespace Game::Rewards {

/// One chance at an item from the pool of a kind and grade.
struct Drop {
    DECLARE_RECORD(Drop);

    Inventory::Item::ItemType dropGroup = Inventory::Item::ItemType::Nothing;
    Inventory::Item::ItemGrade tier = Inventory::Item::ItemGrade::Tier1;
    /// In percent.
    float dropRate = 0;
};

/// One group of a loot table.
struct DropTuple {
    DECLARE_RECORD(DropTuple);

    /// The earliest among equals.
    std::optional<Drop> HighestChanceDrop() const;

    int32_t maxDropCountFromThisGroup = 0;
    /// In percent.
    float groupDropChance = 0;
    std::vector<Drop> dropList;
};

/// An item that opens into coins, diamonds and drops once its time has run.
class Chest : public Inventory::Item {
    DECLARE_TYPE(Chest, Inventory::Item);

public:
    enum class ChestGrade { Common, Rare, Epic };

    std::shared_ptr<Chest> Clone() const { return ShallowCopy(*this); }
    int32_t RollCoins() const;
    int32_t RollDiamonds() const;
    /// Of the reminders that its timer schedules.
    std::vector<std::string> NotificationTags() const { return {itemName, itemName + " 3hrs", itemName + " 24hrs"}; }

    int32_t id = 0;
    TimeSpan waitTimeForUnlock;
    ChestGrade chestGrade = ChestGrade::Common;
    int32_t coinsMin = 0;
    int32_t coinsMax = 0;
    int32_t diamondsMin = 0;
    int32_t diamondsMax = 0;
    bool locked = false;
    /// On the server's clock.
    DateTime dateAndTimeOfUnlock;
    std::vector<DropTuple> possibleDrops;
    /// It waits its turn, and its timer has not started.
    bool isQueued = true;
};

/// The reward of a won battle.
class LootBox : public Asset {
    DECLARE_TYPE(LootBox, Asset);

public:
    int32_t CalculateEnergyDrop() const;

    int32_t grade = 0;
    int32_t coinsMin = 0;
    int32_t coinsMax = 0;
    /// In percent.
    float energyDropChance = 0;
    int32_t energy = 0;
    std::vector<DropTuple> possibleDrops;
};

}  // namespace Game::Rewards
