#pragma once

#include "engine/base/vector.h"

/// An upright rectangle with y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    constexpr Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    /// The inverse of PointAt; a side without length gives 0.
    constexpr Vec2 FractionOf(Vec2 point) const {
        return {Width() != 0 ? (point.x - min.x) / Width() : 0, Height() != 0 ? (point.y - min.y) / Height() : 0};
    }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr Rect Shrunk(Vec2 margin) const { return {min + margin, max - margin}; }
    constexpr Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    constexpr bool operator==(const Rect&) const = default;
};
