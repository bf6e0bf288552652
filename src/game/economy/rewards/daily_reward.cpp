/*
 * Grants the reward of one login day: currencies through the UI mediator, items through the
 * inventory.
 */
#include "game/economy/rewards/daily_reward.h"

#include "engine/scene/fault.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item_to_method_manager.h"
#include "game/ui/framework/ui_data_mediator.h"

namespace Game::Rewards {

DEFINE_TYPE(DailyReward) { FIELD(RewardsList); }

Inventory::InventoryTuple DailyReward::ReceiveReward(int32_t loginCount) const {
    // Day 1 is entry 0, so with seven entries day 7 reads entry 6, while 0 and 8 return an empty
    // reward.
    if (loginCount < 1 || loginCount > Count(RewardsList)) return {};
    const Inventory::InventoryTuple& reward = RewardsList[loginCount - 1];
    if (reward.Coins > 0) UIDataMediator::Instance()->AddCoins(reward.Coins);
    if (reward.Gems > 0) UIDataMediator::Instance()->AddDiamonds(reward.Gems);
    for (int32_t unit = 0; unit < reward.ItemCount; ++unit) {
        Inventory::GeneralInventory::AddItem(reward.InventoryItem);
        // Runs once for each unit, after that unit has been added.
        Guarded("DailyReward", [&] { ItemToMethodManager::RunHandlerOnce(reward.InventoryItem->scriptMethodName); });
    }
    Inventory::GeneralInventory::SaveInventoryState();
    return reward;
}

}  // namespace Game::Rewards
