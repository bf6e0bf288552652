/*
 * Checks how many icons fly for an amount of coins, gems or energy, as a table of expected counts.
 */
#include <gtest/gtest.h>

#include "game/economy/shop/move_collectable_curreny_manager.h"

namespace {

TEST(CurrencyFlight, AnAmountFliesAsAFewIconsAndALifeAsOne) {
    struct Case {
        CollectableType type;
        int32_t amount;
        int32_t icons;
    };
    // No two rows share an amount, so the amount printed on failure is enough to find the row.
    for (const auto& [type, amount, icons] :
         {Case{CollectableType::Coin, 300, 4}, Case{CollectableType::Coin, 5000, 10},
          Case{CollectableType::Coin, 100000, 20}, Case{CollectableType::Gem, 49, 4},
          Case{CollectableType::Gem, 500, 10}, Case{CollectableType::Gem, 1000, 20},
          Case{CollectableType::Energy, 1, 1}, Case{CollectableType::Energy, 0, 0}}) {
        EXPECT_EQ(MoveCollectableCurrenyManager::IconCount(type, amount), icons) << amount;
    }
}

}  // namespace
