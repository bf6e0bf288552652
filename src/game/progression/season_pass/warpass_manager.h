#pragma once

#include "engine/base/date_time.h"
#include "game/core/singleton.h"

class WarPassData;
struct WarpassObjective;
struct WarpassUserData;
namespace Game::Inventory {
class Item;
}
namespace UI::Loot {
class ChestController;
}

/// Grants the season pass's rewards against the pass XP, and keeps which of them were claimed.
class WarpassManager : public AutoCleanupSingleton<WarpassManager> {
    DECLARE_TYPE(WarpassManager, AutoCleanupSingleton<WarpassManager>);

public:
    /// The XP within the player's current rank, so it falls back at each promotion.
    int32_t GetCurrentWarpassXP() const;
    static constexpr int32_t MaxXP() { return 1'000'000; }
    const std::shared_ptr<WarPassData>& WarPassDataList();
    void LoadAllWarPassObjectives();

    void RewardFreeItem(const WarpassObjective& reward);
    void RewardSecondItem(const WarpassObjective& reward);
    bool CheckFreeRewardHasTaken(int32_t id) const;
    bool CheckSecondRewardHasTaken(int32_t id) const;

    void AddCoin(int32_t amount);
    void AddGem(int32_t amount);
    void AddItem(const std::shared_ptr<Game::Inventory::Item>& item);
    void SaveWarpassProgress();

    int32_t GetCurrentWarpassLevel() const;
    /// True while the step is still out of reach.
    bool CheckCanRewardItem(const WarpassObjective& objective) const;
    /// Grants every reached step's first reward, claimed or not.
    void CheckRewardItem();
    int32_t AvailableRewardCount();

    DateTime EndDate = DateTime::FromParts(2021, 12, 20, 12, 0, 0);

private:
    void Reward(const std::shared_ptr<Game::Inventory::Item>& item, int32_t amount, int32_t claimId);
    static WarpassUserData& UserData();

    std::shared_ptr<WarPassData> warPassData;
    Ref<UI::Loot::ChestController> chestController;
    int32_t MaxXp = 0;
};
