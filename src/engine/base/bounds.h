/*
 * Provides a ray and an axis-aligned box that grows to enclose points and other boxes. An empty
 * box is stored inside out, which lets growing work without a special case.
 */
#pragma once

#include <algorithm>
#include <limits>

#include "engine/base/rotation.h"

/// A half line.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward;

    constexpr Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box; it starts empty.
struct Bounds {
    // The corners start at opposite extremes, so the first Include replaces both of them.
    Vec3 min = Vec3::One * std::numeric_limits<float>::max();
    Vec3 max = Vec3::One * std::numeric_limits<float>::lowest();

    static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

    // One axis is enough, because Include updates all three together.
    constexpr bool IsEmpty() const { return min.x > max.x; }
    constexpr Vec3 Center() const { return (min + max) / 2; }
    constexpr Vec3 Size() const { return IsEmpty() ? Vec3::Zero : max - min; }

    constexpr void Include(Vec3 point) { Include({point, point}); }
    constexpr void Include(const Bounds& other) {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::min(min.z, other.min.z)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y), std::max(max.z, other.max.z)};
    }
    // A point inside the box comes back unchanged.
    constexpr Vec3 Nearest(Vec3 point) const {
        return {Clamp(point.x, min.x, max.x), Clamp(point.y, min.y, max.y), Clamp(point.z, min.z, max.z)};
    }

    /// The box around this one once it is transformed.
    Bounds Transformed(const Affine& transform) const {
        if (IsEmpty()) return {};
        const auto absolute = [](Vec3 v) { return Vec3{std::abs(v.x), std::abs(v.y), std::abs(v.z)}; };
        // Absolute values make each axis add to the size whatever its direction. A 2 by 1 by 1 box
        // turned a quarter about z becomes 1 by 2 by 1.
        const Affine reach{absolute(transform.right), absolute(transform.up), absolute(transform.forward), {}};
        return Around(transform.Point(Center()), reach.Vector(Size()));
    }
};
