#pragma once

#include "game/economy/items/chest.h"
#include "game/progression/levels/level.h"

namespace Game::Rewards {

/// Turns loot tables into items, and lets chests into the queue.
class RewardManager {
public:
    using LevelStatus = Levels::LevelSaveData::LevelStatus;

    static RewardManager* Instance();

    std::shared_ptr<LootBox> GetEndOfRoundReward(LevelStatus newStatus, LevelStatus oldStatus);
    /// Adds what drops to the inventory, queues the first chest, and saves.
    Inventory::ItemList CalculateRngDrops(const std::vector<DropTuple>& drops);
    /// Queues a copy once the server has told the time; a full queue takes none.
    void RegisterChest(const Chest& chest);
    /// Starts a queued chest's timer and schedules its reminders.
    void StartUnlocking(Chest& chest, DateTime serverTime);
    std::shared_ptr<Chest> GetChestFromList(const Inventory::ItemList& items);
    Inventory::ItemList TestChestDrops(Inventory::Item::ItemGrade grade);

private:
    void Enqueue(const std::shared_ptr<Chest>& chest, DateTime serverTime);
};

}  // namespace Game::Rewards
