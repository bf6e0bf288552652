#pragma once

#include "game/economy/items/item.h"

namespace Game::Rewards {

/// What each login day of a week gives.
class DailyReward : public Asset {
    DECLARE_TYPE(DailyReward, Asset);

public:
    /// Days count from 1; one outside the list grants nothing.
    Inventory::InventoryTuple ReceiveReward(int32_t loginCount) const;

    std::vector<Inventory::InventoryTuple> RewardsList;
};

}  // namespace Game::Rewards
