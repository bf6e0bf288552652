/*
 * Turns numbers into text and back, and does simple string work on UTF-8 or plain bytes. Parsing
 * reports failure through an empty optional instead of throwing. Trim returns a view into its
 * argument, which must outlive the result; the splitting and replacing functions copy what they
 * keep.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace {
std::string FormatGeneral(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 as well, so "-0" never appears.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so one is removed here. In "+-5" it stays, which makes
    // the text fail.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Leftover characters, as in "12a", and numbers too large for the type both give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}
}  // namespace

std::string FormatNumber(float value) { return FormatGeneral(value, 7); }
std::string FormatNumber(double value) { return FormatGeneral(value, 15); }

std::string FormatGrouped(int64_t value, char separator) {
    // The width includes the minus sign, so -5 becomes "-05".
    std::string text = fmt::format("{:0{}}", value, value < 0 ? 3 : 2);
    const ptrdiff_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so earlier insertions don't shift later positions: 1234567 becomes
    // "1234,567", then "1,234,567". Stopping at the first digit avoids "-,123".
    for (ptrdiff_t at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, separator);
    return text;
}

std::optional<int32_t> ParseInt(std::string_view text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<double> ParseNumber(std::string_view text) { return ParseWhole<double>(text); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each round cuts the finished piece and its separator off the view, so `end` counts from the
    // start of what remains. An empty text gives one empty piece.
    for (size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever, so it leaves the text unchanged. Replacements are
    // not searched again: "aaa" with "aa" turned into "b" gives "ba".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

int32_t CharacterCount(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character, so only the others are counted. A combining
    // accent counts separately.
    return static_cast<int32_t>(std::ranges::count_if(text, [](char c) { return (c & 0xc0) != 0x80; }));
}
