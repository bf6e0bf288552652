#pragma once

#include "game/economy/items/item.h"

namespace Game::Objectives {

enum class RedirectionPlace { None, Armory, Invite, Battle };

/// A value that one statistic must reach.
struct ObjectiveRequirement {
    DECLARE_RECORD(ObjectiveRequirement);
    enum class ValueType { Float, Int, String };

    std::string Key;
    std::string Value;
    ValueType valueType = ValueType::Int;
};

/// What collecting an objective gives.
struct ObjectiveReward {
    DECLARE_RECORD(ObjectiveReward);
    enum class RewardCurrency { Coins, Gems, Item };

    /// An item without an amount is given once.
    int32_t Amount() const { return currency == RewardCurrency::Item ? std::max(amount, 1) : amount; }

    std::shared_ptr<Inventory::Item> RewardItem;
    RewardCurrency currency = RewardCurrency::Coins;
    int32_t amount = 0;
};

/// A task for the player, with how far it has come.
struct Objective {
    DECLARE_RECORD(Objective);
    enum class ObjectiveType { Daily, Main };
    enum class DailyObjectiveAppearance { Everyday, Period };

    std::shared_ptr<Objective> Clone() const { return std::make_shared<Objective>(*this); }
    bool AppearsOnDay(int32_t daysLoggedIn) const;
    bool AwaitsCollection() const { return isCompleted && !isCollected; }

    int32_t id = 0;
    std::string description;
    ObjectiveType type = ObjectiveType::Daily;
    std::vector<ObjectiveRequirement> objectiveRequirements;
    ObjectiveReward Reward;
    int32_t totalSteps = 0;
    int32_t completedSteps = 0;
    bool isCompleted = false;
    bool isCollected = false;
    bool isActiveGroupObjective = false;
    DailyObjectiveAppearance dailyAppearance = DailyObjectiveAppearance::Everyday;
    /// Every so many days; 0 is the first day only, and -1 is always.
    int32_t appearancePeriod = 0;
    bool isObjectiveOneTimeOnly = false;
    bool hasRedirection = false;
    RedirectionPlace redirectionPlace = RedirectionPlace::None;
    bool isBattleSpesific = false;
    int32_t battleID = 0;
};

using ObjectiveList = std::vector<std::shared_ptr<Objective>>;

/// A chain of main objectives, of which one is active at a time.
struct ObjectiveGroup {
    DECLARE_RECORD(ObjectiveGroup);

    ObjectiveGroup Clone() const;

    int32_t GroupId = 0;
    std::string GroupName;
    ObjectiveList GroupObjectives;
};

/// The pool that each day's objectives are drawn from.
class ObjectivesData : public Asset {
    DECLARE_TYPE(ObjectivesData, Asset);

public:
    ObjectiveList objectivesList;
};

/// The chains of main objectives as a new player gets them.
class MainObjectivesData : public Asset {
    DECLARE_TYPE(MainObjectivesData, Asset);

public:
    int32_t LastObjectiveID() const;
    int32_t TotalIDCount() const;
    int32_t UniqueIDCount() const;

    std::vector<ObjectiveGroup> objectivesList;

private:
    std::vector<int32_t> AllIDs() const;
};

}  // namespace Game::Objectives
