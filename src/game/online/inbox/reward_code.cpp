/*
 * Splits a message's reward text into codes and parses a single code into its kind, numbers and
 * error. SplitRewardText cuts at commas without judging the pieces; ParseRewardCode cuts one piece
 * at its stars and reports a problem in the result's error, not by throwing.
 */
#include "game/online/inbox/reward_code.h"

#include <charconv>

namespace Inbox {
namespace {

// Gives at least one field, even for an empty code, so the caller may use front() unchecked.
// "weapon*MG42*2" gives "weapon", "MG42" and "2". The views point into the caller's text and must
// not outlive it.
std::vector<std::string_view> Fields(std::string_view code) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t star = code.find('*', start);
        fields.push_back(code.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start));
        if (star == std::string_view::npos) return fields;
        start = star + 1;
    }
}

/// A whole number of at least 0, with nothing after it.
bool ReadCount(std::string_view field, int32_t& value) {
    // "12a" fails because reading stops before the end, "-1" because it is below 0, and
    // "3000000000" because it does not fit 32 bits.
    const auto [end, fault] = std::from_chars(field.data(), field.data() + field.size(), value);
    return fault == std::errc() && end == field.data() + field.size() && value >= 0;
}

// Takes the code with the fields filled so far, so a failed one still carries its kind and written
// text.
RewardCode Failed(RewardCode code, std::string error) {
    code.error = std::move(error);
    return code;
}

}  // namespace

// Pieces are neither trimmed nor dropped: "coin*5,,gem*2" gives three codes, the middle one empty,
// which ParseRewardCode later reports as unknown.
std::vector<std::string> SplitRewardText(std::string_view text) {
    std::vector<std::string> codes;
    if (text.empty()) return codes;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        codes.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return codes;
        start = comma + 1;
    }
}

RewardCode ParseRewardCode(std::string_view text) {
    const std::vector<std::string_view> fields = Fields(text);
    RewardCode code;
    const std::string_view kind = fields.front();
    if (kind == "coin" || kind == "gem") {
        code.kind = kind == "coin" ? RewardCode::Kind::Coin : RewardCode::Kind::Gem;
        if (fields.size() < 2) return Failed(code, "the amount is missing");
        // Stored before the number is read, so "coin*abc" fails but still has "abc" to show.
        // Fields after this one are ignored.
        code.written = fields[1];
        if (!ReadCount(fields[1], code.amount)) return Failed(code, "the amount is not a whole number");
        return code;
    }
    if (kind == "weapon") {
        code.kind = RewardCode::Kind::Weapon;
        // Taken before the count is checked, so "weapon*MG42" fails for its missing level yet
        // keeps the name.
        if (fields.size() > 1) code.weaponName = fields[1];
        if (fields.size() < 3) return Failed(code, "the weapon or its level is missing");
        code.written = fields[2];
        if (!ReadCount(fields[2], code.level)) return Failed(code, "the level is not a whole number");
        return code;
    }
    return Failed(code, "Unknown Reward Name !");
}

}  // namespace Inbox
