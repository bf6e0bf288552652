#include "server/memory_budget.h"

#include <gtest/gtest.h>

namespace server {
namespace {

constexpr uint64_t MiB = 1 << 20, KiB = 1 << 10;

// 16 MiB for 4,096 connections: 4 MiB kept for small requests, 12 MiB of pool, 2 MiB for one address or account.
TEST(MemoryBudgetTest, AnAddressOrAnAccountHoldsAPartAndASmallRequestAlwaysFits) {
    MemoryBudget budget(16, 4096);
    // One address, whatever the account, stops at its part; another address of the same account meets the account's.
    EXPECT_TRUE(budget.Hold("10.0.0.1", 7, 0, 2 * MiB));
    EXPECT_FALSE(budget.Hold("10.0.0.1", 8, 0, 64 * KiB));
    EXPECT_FALSE(budget.Hold("10.0.0.2", 7, 0, 64 * KiB));
    // Refused for its part, the account is spent until it lets go of something.
    EXPECT_TRUE(budget.Spent(7));
    EXPECT_FALSE(budget.Spent(8));
    EXPECT_TRUE(budget.AnySpent());
    EXPECT_TRUE(budget.Hold("10.0.0.2", 8, 0, 2 * MiB));
    // Four more addresses fill the pool but for 32 KiB; then only what a small request holds fits.
    for (const char* address : {"10.0.0.3", "10.0.0.4", "10.0.0.5", "10.0.0.6"})
        EXPECT_TRUE(budget.Hold(address, 0, 0, 16 * KiB + 2 * MiB)) << address;
    EXPECT_FALSE(budget.Hold("10.0.0.8", 0, 0, 64 * KiB));
    for (int request = 0; request < 4096; ++request) EXPECT_TRUE(budget.Hold("10.0.0.8", 9, 0, 16 * KiB));
    // What is let go is room again, for the address and account that held it too.
    budget.LetGo("10.0.0.1", 7, 2 * MiB);
    EXPECT_FALSE(budget.Spent(7));
    EXPECT_FALSE(budget.AnySpent());
    EXPECT_TRUE(budget.Hold("10.0.0.9", 7, 0, 2 * MiB));
}

TEST(MemoryBudgetTest, AWritesAnswerTakesItsBodysPlaceThoughThePoolIsFull) {
    MemoryBudget budget(16, 4096);
    {
        // A save's body, then others that fill the 12 MiB of pool to its last byte.
        BudgetShare save(budget, "10.0.1.1");
        ASSERT_TRUE(save.Hold(MiB, 7));
        for (const char* address : {"10.0.1.2", "10.0.1.3", "10.0.1.4", "10.0.1.5", "10.0.1.6"})
            ASSERT_TRUE(budget.Hold(address, 0, 0, 16 * KiB + 2 * MiB)) << address;
        ASSERT_TRUE(budget.Hold("10.0.1.7", 0, 0, 32 * KiB + MiB));
        EXPECT_FALSE(budget.Hold("10.0.1.8", 0, 0, 16 * KiB + 1));
        // The save has landed: its answer, a little larger than its body, is held all the same.
        save.HoldInstead(MiB + 11, 7);
        EXPECT_FALSE(budget.Hold("10.0.1.8", 0, 0, 16 * KiB + 1));
    }
    // And once it has gone, exactly what it held is room again.
    EXPECT_FALSE(budget.Hold("10.0.1.8", 0, 0, MiB + 1));
    EXPECT_TRUE(budget.Hold("10.0.1.8", 0, 0, MiB));
}

}  // namespace
}  // namespace server
