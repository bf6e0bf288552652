/*
 * Rolls loot tables into items and runs the queue of chests that unlock over time.
 * CalculateRngDrops rolls each group, picks an item for each accepted drop, adds it to the
 * inventory and passes the first chest found to RegisterChest. That asks the server for the time,
 * and Enqueue then adds the chest, starting its timer if no other is running. The inventory is
 * saved at the end of the rolls and again when a chest joins the queue.
 */
#include "game/economy/rewards/reward_manager.h"

#include "game/core/extensions.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item_helper.h"
#include "game/online/notifications/notification_manager.h"
#include "game/online/services/service_info_service.h"

namespace Game::Rewards {
namespace {

using Inventory::GeneralInventory;
using Inventory::Item;
using Inventory::ItemList;
using Utilities::Extensions::CalculateRngChange;
namespace ItemHelper = Inventory::ItemHelper;

/// Goes through the group's drops in random order, again and again, until it has its count.
std::vector<Drop> RollGroup(const DropTuple& group) {
    // Guards the loop below: if all the rates were 0, no drop would ever be accepted and the loop
    // would not end.
    const bool canYield = group.HighestChanceDrop().value_or(Drop()).dropRate > 0;
    if (!CalculateRngChange(group.groupDropChance) || !canYield) return {};

    std::vector<Drop> accepted;
    std::vector<Drop> candidates = group.dropList;
    const auto needsMore = [&] { return Count(accepted) < group.maxDropCountFromThisGroup; };
    while (needsMore()) {
        // A new order on each pass keeps the first drops of the list from being favoured when the
        // count fills up midway. A drop can be accepted again on a later pass, so two candidates
        // can fill a count of 3.
        Utilities::Extensions::Shuffle(candidates);
        for (const Drop& drop : candidates) {
            if (needsMore() && CalculateRngChange(drop.dropRate)) accepted.push_back(drop);
        }
    }
    return accepted;
}

std::shared_ptr<Item> PickItem(const Drop& drop) {
    const ItemList pool = ItemHelper::GetItems(drop.tier, drop.dropGroup);
    // No item fits the tier and group; the caller leaves such a drop out.
    if (pool.empty()) return nullptr;
    return drop.dropGroup == Item::ItemType::WeaponCard ? ItemHelper::PickRandomWeaponCard(pool)
                                                        : ItemHelper::PickRandom(pool);
}

TimeSpan WaitOf(const Chest& chest) {
    return TimeSpan::FromHours(NotificationManager::Instance()->GetNotificationTimeFromTag(chest.itemName));
}

}  // namespace

RewardManager* RewardManager::Instance() {
    static RewardManager rules;
    return &rules;
}

std::shared_ptr<LootBox> RewardManager::GetEndOfRoundReward(LevelStatus newStatus, LevelStatus oldStatus) {
    // A status other than three or two stars counts as one star. A first win with three stars
    // loads LootBox_G3, a replay with three stars LootBox_S3.
    const int32_t stars = newStatus == LevelStatus::ThreeStar ? 3 : newStatus == LevelStatus::TwoStar ? 2 : 1;
    const char* letter = oldStatus == LevelStatus::NotPlayed ? "G" : "S";
    return Assets::Load<LootBox>(fmt::format("ScriptObjects/Rewards/LootBoxes/LootBox_{}{}", letter, stars));
}

ItemList RewardManager::CalculateRngDrops(const std::vector<DropTuple>& drops) {
    ItemList result;
    for (const DropTuple& group : drops) {
        for (const Drop& drop : RollGroup(group)) {
            if (const auto item = PickItem(drop)) GeneralInventory::AddItem(result.emplace_back(item));
        }
    }
    if (const auto chest = GetChestFromList(result)) {
        if (GeneralInventory::HasRoomForChest()) {
            RegisterChest(*chest);
        } else {
            // The chest leaves the result, so the caller doesn't show one that was not queued.
            result.erase(std::find(result.begin(), result.end(), chest));
        }
    }
    GeneralInventory::SaveInventoryState();
    return result;
}

void RewardManager::RegisterChest(const Chest& chest) {
    if (!GeneralInventory::HasRoomForChest()) return;
    // The player has already been shown the chest, so neither a scene change nor a failed request may lose it.
    const std::shared_ptr<Chest> copy = chest.Clone();
    ServiceInfoService::Instance()->GetServerInfo(
        WholeRun(), [this, copy](const auto& info) { Enqueue(copy, info.serverTime); },
        [this, copy](const auto& /*error*/) { Enqueue(copy, DateTime::UtcNow()); });
}

void RewardManager::Enqueue(const std::shared_ptr<Chest>& chest, DateTime serverTime) {
    const auto& queue = GeneralInventory::ChestInventory();
    chest->waitTimeForUnlock = WaitOf(*chest);
    // True for an empty queue as well, so the first chest starts at once. This must be checked
    // before the new chest is added, so that only the others are looked at.
    if (std::all_of(queue.begin(), queue.end(), [](const auto& queued) { return queued->isQueued; })) {
        StartUnlocking(*chest, serverTime);
    }
    GeneralInventory::AddChest(chest);
    GeneralInventory::SaveInventoryState();
}

void RewardManager::StartUnlocking(Chest& chest, DateTime serverTime) {
    chest.waitTimeForUnlock = WaitOf(chest);
    // With a wait of 3 hours and a server time of 10:00, the chest opens at 13:00.
    chest.dateAndTimeOfUnlock = serverTime + chest.waitTimeForUnlock;
    chest.isQueued = false;
    for (const std::string& tag : chest.NotificationTags()) NotificationManager::Instance()->SendNotification(tag);
}

std::shared_ptr<Chest> RewardManager::GetChestFromList(const ItemList& items) {
    for (const auto& item : items) {
        if (item->type == Item::ItemType::Chest) return std::dynamic_pointer_cast<Chest>(item);
    }
    return nullptr;
}

// These drops are real: they go through CalculateRngDrops, so they are added to the inventory and
// saved.
ItemList RewardManager::TestChestDrops(Item::ItemGrade grade) {
    const auto chest = GetChestFromList(ItemHelper::GetChests(grade));
    return chest ? CalculateRngDrops(chest->possibleDrops) : ItemList();
}

}  // namespace Game::Rewards
