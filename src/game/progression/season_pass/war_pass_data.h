#pragma once

#include "engine/data/asset.h"

namespace Game::Inventory {
class Item;
}

/// What one step of the season pass gives on each of its two tracks.
struct WarpassReward {
    DECLARE_RECORD(WarpassReward);

    /// Descriptive only: an item named "Coins" or "Gem" is what makes a reward money.
    enum class RewardCurrency { Coins, Gems, Item };

    int32_t freeID = 0;
    std::shared_ptr<Game::Inventory::Item> FreeRewardItem;
    RewardCurrency FreeCurrency = RewardCurrency::Coins;
    int32_t FreeAmount = 0;
    int32_t secondID = 0;
    std::shared_ptr<Game::Inventory::Item> SecondRewardItem;
    RewardCurrency SecondCurrency = RewardCurrency::Coins;
    int32_t SecondAmount = 0;
};

/// One step of the season pass, reached at a pass XP.
struct WarpassObjective {
    DECLARE_RECORD(WarpassObjective);

    enum class WarPassType { Free, Second };

    int32_t id = 0;
    int32_t RequiredXp = 0;
    WarpassReward warpassReward;
};

/// The ladder of the season pass, in the order that it shows.
class WarPassData : public Asset {
    DECLARE_TYPE(WarPassData, Asset);

public:
    std::vector<WarpassObjective> warpassObjective;

private:
    /// Both tracks share one list of claimed ids, so an id used twice would pay one claim for two rewards.
    void OnLoaded() override;
};
