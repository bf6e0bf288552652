#pragma once

#include <array>

#include "engine/base/vector.h"

/// A unit quaternion; all angles are degrees, and positive pitch is down.
struct Rotation {
    float x = 0, y = 0, z = 0, w = 1;

    static const Rotation Identity;

    /// Rolls about z, then pitches about x, then yaws about y.
    static Rotation Euler(Vec3 degrees);
    static Rotation Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
    static Rotation AngleAxis(float degrees, Vec3 axis);
    /// A zero direction gives the identity.
    static Rotation Look(Vec3 forward, Vec3 up = Vec3::Up);
    static Rotation FromTo(Vec3 from, Vec3 to);

    /// Each angle is in [0, 360).
    Vec3 EulerAngles() const;
    constexpr Rotation Inverse() const { return {-x, -y, -z, w}; }
    /// An all-zero quaternion gives the identity.
    Rotation Normalized() const;
    bool IsFinite() const { return std::isfinite(x + y + z + w); }

    Rotation operator*(Rotation first) const;
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    constexpr bool operator==(const Rotation&) const = default;
};
inline constexpr Rotation Rotation::Identity{};

float Angle(Rotation a, Rotation b);
Rotation Lerp(Rotation from, Rotation to, float t);
Rotation Slerp(Rotation from, Rotation to, float t);
Rotation SlerpUnclamped(Rotation from, Rotation to, float t);
/// Lands exactly on `to` once it is within reach.
Rotation RotateTowards(Rotation from, Rotation to, float maxDegrees);

/// An affine transform: where the three axes and the origin of a space lie in its parent's.
struct Affine {
    Vec3 right = Vec3::Right, up = Vec3::Up, forward = Vec3::Forward, origin;

    static Affine From(Vec3 position, Rotation rotation, Vec3 scale);

    constexpr Vec3 Vector(Vec3 v) const { return right * v.x + up * v.y + forward * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return Vector(p) + origin; }
    constexpr Affine operator*(const Affine& inner) const {
        return {Vector(inner.right), Vector(inner.up), Vector(inner.forward), Point(inner.origin)};
    }
    /// A flattened axis, such as a z scale of 0, is treated as having length 1.
    Affine Inverse() const;
    std::array<float, 16> ColumnMajor() const;

    constexpr bool operator==(const Affine&) const = default;
};
