/*
 * Registers the fields of the objective records and holds their few rules: on which days a daily
 * objective appears, how a group is cloned, and what the ids in the main objective data add up to.
 * The id queries all go through AllIDs, which gathers them afresh on each call.
 */
#include "game/progression/objectives/objective.h"

#include "game/core/extensions.h"

namespace Game::Objectives {

DEFINE_TYPE(ObjectiveRequirement) {
    FIELD(Key).Required();
    FIELD(Value);
    FIELD(valueType);
}

DEFINE_TYPE(ObjectiveReward) {
    FIELD(RewardItem).Required();
    FIELD(currency);
    FIELD(amount);
}

DEFINE_TYPE(Objective) {
    FIELD(id);
    FIELD(description).Required();
    FIELD(type);
    FIELD(objectiveRequirements);
    FIELD(Reward);
    FIELD(totalSteps);
    FIELD(completedSteps);
    FIELD(isCompleted);
    FIELD(isCollected);
    FIELD(isActiveGroupObjective);
    FIELD(dailyAppearance);
    FIELD(appearancePeriod);
    FIELD(isObjectiveOneTimeOnly);
    FIELD(hasRedirection);
    FIELD(redirectionPlace);
    FIELD(isBattleSpesific);
    FIELD(battleID);
}

DEFINE_TYPE(ObjectiveGroup) {
    FIELD(GroupId);
    FIELD(GroupName);
    FIELD(GroupObjectives);
}

DEFINE_TYPE(ObjectivesData) { FIELD(objectivesList); }

DEFINE_TYPE(MainObjectivesData) { FIELD(objectivesList); }

// A period of 3 gives days 0, 3, 6 and so on. Period 0 is handled apart because the remainder by
// zero is undefined.
bool Objective::AppearsOnDay(int32_t daysLoggedIn) const {
    if (dailyAppearance == DailyObjectiveAppearance::Everyday || appearancePeriod == -1) return true;
    return appearancePeriod == 0 ? daysLoggedIn == 0 : daysLoggedIn % appearancePeriod == 0;
}

ObjectiveGroup ObjectiveGroup::Clone() const {
    // Copying the vector alone would leave both groups pointing at the same objectives.
    return {GroupId, GroupName, Utilities::Extensions::Clone(GroupObjectives)};
}

std::vector<int32_t> MainObjectivesData::AllIDs() const {
    std::vector<int32_t> ids;
    for (const ObjectiveGroup& group : objectivesList) {
        for (const auto& objective : group.GroupObjectives) ids.push_back(objective->id);
    }
    return ids;
}

int32_t MainObjectivesData::LastObjectiveID() const {
    const std::vector<int32_t> ids = AllIDs();
    // Gives 0 without ids, since max_element would then return an end iterator that must not be
    // dereferenced.
    return ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
}

int32_t MainObjectivesData::TotalIDCount() const { return Count(AllIDs()); }

// Ids 1, 2, 2 give 2 here and 3 from TotalIDCount, so a difference between the two reveals
// duplicates.
int32_t MainObjectivesData::UniqueIDCount() const {
    const std::vector<int32_t> ids = AllIDs();
    return Count(std::set(ids.begin(), ids.end()));
}

}  // namespace Game::Objectives
