/*
 * Fuzzes the parser of reward texts by a round trip: the input is split into codes, each valid
 * code is written in its plain form by Write, and that text must parse to an equal code.
 */
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_target.h"
#include "game/online/inbox/reward_code.h"

using Inbox::RewardCode;

namespace {

// Covers the fields that belong to the kind; Unknown gives an empty text.
std::string Write(const RewardCode& code) {
    switch (code.kind) {
        case RewardCode::Kind::Coin: return "coin*" + std::to_string(code.amount);
        case RewardCode::Kind::Gem: return "gem*" + std::to_string(code.amount);
        case RewardCode::Kind::Weapon: return "weapon*" + code.weaponName + "*" + std::to_string(code.level);
        case RewardCode::Kind::Unknown: break;
    }
    return {};
}

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

// Any reward text splits into its codes, and every code that reads as sound says the same when written again.
FUZZ_TARGET(reward_codes) {
    const auto codes = Inbox::SplitRewardText(input);
    // Empty pieces count too: "a,,b" has two commas and must give three codes.
    Require(input.empty() ? codes.empty() : codes.size() == size_t(std::ranges::count(input, ',')) + 1);
    for (const std::string& text : codes) {
        const RewardCode code = Inbox::ParseRewardCode(text);
        if (!code.IsValid()) continue;
        Require(code.kind != RewardCode::Kind::Unknown);
        Require(code.amount >= 0 && code.level >= 0);
        const RewardCode again = Inbox::ParseRewardCode(Write(code));
        // Write leaves out the level of a coin and the amount of a weapon, so the parser must not
        // let stray text set such fields.
        Require(again.IsValid() && again.kind == code.kind && again.amount == code.amount &&
                again.weaponName == code.weaponName && again.level == code.level);
    }
}
