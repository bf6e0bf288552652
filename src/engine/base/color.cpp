/*
 * Converts colours to and from text: a name is tried first, then hexadecimal digits, which are
 * widened to eight before they are read.
 */
#include "engine/base/color.h"

#include <charconv>

#include <fmt/format.h>

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> Named[] = {
        {"white", White}, {"black", Black}, {"clear", Clear}, {"grey", Grey},
        {"red", Red},     {"green", Green}, {"blue", Blue},   {"yellow", Yellow}};
    for (const auto& [name, color] : Named) {
        if (text == name) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;

    std::string digits(text.substr(1));
    // Each short digit is doubled, so "#f80" becomes "ff8800", and the next line adds full
    // opacity.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // The number must use up all eight digits, so a stray letter such as "g" gives no colour.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return Bytes(byte(24), byte(16), byte(8), byte(0));
}

std::string Color::ToText() const {
    // Clamping keeps each channel to two digits: 1.5 is written as "ff".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}
