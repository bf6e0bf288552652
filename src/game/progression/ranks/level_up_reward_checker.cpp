/*
 * Looks up what reaching a rank gives: coins by a formula, energy from two tables. Ranks outside
 * the tables give nothing.
 */
#include "game/progression/ranks/level_up_reward_checker.h"

#include "game/progression/ranks/ranked_manager.h"

namespace {

constexpr int32_t CoinsPerRank = 600;
constexpr std::array<int32_t, 10> RefilledEnergy = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
// Must stay as long as RefilledEnergy, the only table whose length IsScheduled checks.
constexpr std::array<int32_t, 10> InfiniteEnergyMinutes = {0, 0, 0, 30, 30, 0, 60, 60, 0, 0};

bool IsScheduled(int32_t rank) { return rank >= 1 && rank <= Count(RefilledEnergy); }

int32_t Unassigned() {
    Log::Info("Unassigned Reward");
    return 0;
}

}  // namespace

int32_t LevelUpRewardChecker::CurrentRankNumber() {
    return Managers::RankedManager::Instance()->CurrentRanked->_levelNo;
}

int32_t LevelUpRewardChecker::LevelUpCoinReward(int32_t levelReached) {
    // Rank 4 gives 600 * 4 = 2400 coins.
    return IsScheduled(levelReached) ? CoinsPerRank * levelReached : Unassigned();
}

int32_t LevelUpRewardChecker::RefilledEnergyAmount(int32_t levelReached) {
    return IsScheduled(levelReached) ? RefilledEnergy[levelReached - 1] : Unassigned();
}

bool LevelUpRewardChecker::HasInfiniteEnergyReward(int32_t levelReached, int32_t& durationMinutes) {
    // Ranks start at 1 and indexes at 0, so rank 4 reads entry 3, 30 minutes. Rank 6 reads 0 and
    // returns false.
    durationMinutes = IsScheduled(levelReached) ? InfiniteEnergyMinutes[levelReached - 1] : 0;
    return durationMinutes > 0;
}
