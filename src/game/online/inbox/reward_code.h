#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Inbox {

/// One reward of a message: "coin*500", "gem*20" or "weapon*MG42*2".
struct RewardCode {
    enum class Kind { Coin, Gem, Weapon, Unknown };

    Kind kind = Kind::Unknown;
    int32_t amount = 0;
    std::string weaponName;
    int32_t level = 0;
    /// The amount or the level as the code writes it, which its row shows even when it does not read.
    std::string written;
    /// Why the code cannot be granted; empty for a sound one.
    std::string error;

    bool IsValid() const { return error.empty(); }
};

/// The codes of a message's reward text, which separates them by commas; an empty text holds none.
std::vector<std::string> SplitRewardText(std::string_view text);
/// Never throws: a code that lacks a field or whose number does not read carries its error.
RewardCode ParseRewardCode(std::string_view code);

}  // namespace Inbox
