/*
 * Registers the fields of the loot types and makes their random rolls: coins and diamonds within a
 * range, energy by chance, and the likeliest drop of a group.
 */
#include "game/economy/items/chest.h"

#include "engine/base/random.h"
#include "game/core/extensions.h"

namespace Game::Rewards {

DEFINE_TYPE(Drop) {
    FIELD(dropGroup);
    FIELD(tier);
    FIELD(dropRate);
}

DEFINE_TYPE(DropTuple) {
    FIELD(maxDropCountFromThisGroup);
    FIELD(groupDropChance);
    FIELD(dropList);
}

DEFINE_TYPE(Chest) {
    FIELD(id);
    FIELD(waitTimeForUnlock);
    FIELD(chestGrade);
    FIELD(coinsMin);
    FIELD(coinsMax);
    FIELD(diamondsMin);
    FIELD(diamondsMax);
    FIELD(locked);
    FIELD(dateAndTimeOfUnlock);
    FIELD(possibleDrops);
    FIELD(isQueued);
}

// The upper bound is exclusive, hence the + 1: with 5 and 10 the call is Range(5, 11), and 10 can
// come up.
int32_t Chest::RollCoins() const { return Random::Range(coinsMin, coinsMax + 1); }

int32_t Chest::RollDiamonds() const { return Random::Range(diamondsMin, diamondsMax + 1); }

DEFINE_TYPE(LootBox) {
    FIELD(grade);
    FIELD(coinsMin);
    FIELD(coinsMax);
    FIELD(energyDropChance);
    FIELD(energy);
    FIELD(possibleDrops);
}

std::optional<Drop> DropTuple::HighestChanceDrop() const {
    // An empty list has no largest element to dereference.
    if (dropList.empty()) return std::nullopt;
    return *std::max_element(dropList.begin(), dropList.end(),
                             [](const Drop& a, const Drop& b) { return a.dropRate < b.dropRate; });
}

int32_t LootBox::CalculateEnergyDrop() const {
    // All or nothing: a won roll gives the full energy, a lost one gives 0.
    return Utilities::Extensions::CalculateRngChange(energyDropChance) ? energy : 0;
}

}  // namespace Game::Rewards
