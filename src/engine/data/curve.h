#pragma once

#include "engine/base/color.h"
#include "engine/data/value.h"

/// A function drawn through keys. Content writes a constant, `[[0, 1], [2, 5]]` or `{keys:, smooth:, wrap:}`.
struct Curve {
    enum class Wrap { Clamp, Loop, PingPong };
    struct Key {
        float time = 0, value = 0;
    };

    std::vector<Key> keys;
    /// Rounds the corners without overshooting any key.
    bool smooth = false;
    Wrap wrap = Wrap::Clamp;

    /// An empty curve gives 0.
    float Evaluate(float time) const;

    void Read(const Value& written);
    Value Write() const;
};

/// Colours along 0 to 1. Content writes one colour, evenly spaced colours, or `[[0, red], [0.3, blue]]`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;

    /// An empty gradient is white.
    Color Evaluate(float time) const;

    void Read(const Value& written);
    Value Write() const;
};
