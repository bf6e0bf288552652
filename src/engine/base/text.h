#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// At most 7 significant digits, with an exponent such as "1E-07" for very small and very large values.
std::string FormatNumber(float value);
/// The same with 15 digits.
std::string FormatNumber(double value);
/// Thousands apart and at least two digits: 5 gives "05" and 1500 gives "1,500".
std::string FormatGrouped(int64_t value, char separator = ',');

/// These accept a whole text only, apart from blanks around it.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Only ASCII letters change.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }
/// The number of characters in UTF-8 text.
int32_t CharacterCount(std::string_view text);

/// A hash that is the same on every machine and in every run.
constexpr uint64_t StableHash(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3;
    return hash;
}
