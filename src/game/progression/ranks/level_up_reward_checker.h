/*
 * Derives each unlock and the energy cap from a single rank number, read afresh at the call.
 * Nothing is cached here, so an answer changes as soon as that number does.
 */
#pragma once

#include <cstdint>

/// The fixed schedule of what each rank grants.
class LevelUpRewardChecker {
public:
    static int32_t MaxEnergy() { return CurrentRankNumber() + 5; }
    // The comparison is strict, so the unlock starts at rank 3 and rank 2 still gives false.
    static bool Tier2MachineGunsUnlocked() { return CurrentRankNumber() > 2; }
    static bool Tier2SnipersUnlocked() { return CurrentRankNumber() > 3; }
    static bool Tier2AntiairsUnlocked() { return CurrentRankNumber() > 4; }
    static bool Tier3MachineGunsUnlocked() { return CurrentRankNumber() > 6; }
    static bool Tier3SnipersUnlocked() { return CurrentRankNumber() > 7; }
    static bool Tier3AntiairsUnlocked() { return CurrentRankNumber() > 8; }

    /// These two give 0 beyond the tenth rank.
    static int32_t LevelUpCoinReward(int32_t levelReached);
    static int32_t RefilledEnergyAmount(int32_t levelReached);
    static bool HasInfiniteEnergyReward(int32_t levelReached, int32_t& durationMinutes);

private:
    static int32_t CurrentRankNumber();
};
