/*
 * Registers the records of the season pass and checks the claim ids once the ladder is loaded.
 */
#include "game/progression/season_pass/war_pass_data.h"

#include <fmt/format.h>

#include <set>

#include "game/economy/items/item.h"

DEFINE_TYPE(WarpassReward) {
    FIELD(freeID);
    FIELD(FreeRewardItem);
    FIELD(FreeCurrency);
    FIELD(FreeAmount);
    FIELD(secondID);
    FIELD(SecondRewardItem);
    FIELD(SecondCurrency);
    FIELD(SecondAmount);
}

DEFINE_TYPE(WarpassObjective) {
    FIELD(id).Main();
    FIELD(RequiredXp);
    FIELD(warpassReward);
}

DEFINE_TYPE(WarPassData) { FIELD(warpassObjective); }

void WarPassData::OnLoaded() {
    // One set covers both tracks of the whole ladder. Ids left at their default of 0 therefore
    // collide too, even within a single step.
    std::set<int32_t> ids;
    for (const WarpassObjective& step : warpassObjective) {
        for (const int32_t id : {step.warpassReward.freeID, step.warpassReward.secondID})
            if (!ids.insert(id).second) throw ContentError(Origin(), fmt::format("the claim id {} is used twice", id));
    }
}
