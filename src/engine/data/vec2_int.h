#pragma once

#include "engine/data/shape_of.h"

/// A pair of whole numbers, such as the bounds of a count; content writes `[x, y]`.
struct Vec2Int {
    int32_t x = 0, y = 0;

    bool operator==(const Vec2Int&) const = default;
    Vec2 ToVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    void Read(const Value& written);
    Value Write() const;
};
