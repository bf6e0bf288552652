#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/maths.h"

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow;

    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or the lower-case name of one of the constants.
    static std::optional<Color> Parse(std::string_view text);
    /// Gives "#rrggbbaa".
    std::string ToText() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, with the same opacity.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr bool operator==(const Color&) const = default;
};
inline constexpr Color Color::White{}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0}, Color::Grey{0.5f, 0.5f, 0.5f},
    Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1}, Color::Yellow{1, 0.92f, 0.016f};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
