/*
 * Defines plain float vectors for the plane and the world, with the arithmetic that the rest
 * builds on. The small operations are defined here and return new values; those that need no
 * square root or finiteness test are constexpr and can be used in constants. Compound assignments
 * go through the plain operators, and distances and interpolation through subtraction, so a change
 * to one of those operators reaches all of them. The larger operations are only declared at the
 * end.
 */
#pragma once

#include "engine/base/maths.h"

/// A point or direction in a plane; on screen the origin is bottom left.
struct Vec2 {
    float x = 0, y = 0;

    // These can only be declared here, since the type is incomplete until its closing brace; their
    // values follow the struct.
    static const Vec2 Zero, One;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // Multiplies part by part and is no dot product: (2, 3) * (4, 5) gives (8, 15).
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, without a tolerance; a vector that holds NaN is not equal even to itself.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vec2 Normalized() const;
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
};
inline constexpr Vec2 Vec2::Zero{}, Vec2::One{1, 1};

/// A point or direction in the left-handed world: x right, y up, z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    static const Vec3 Zero, One, Right, Up, Forward, Left, Down, Back;

    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Dividing by zero is not caught: parts become infinite, or NaN where they were zero.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec3&) const = default;

    // Saves the square root when lengths are only compared, but then the limit must be squared
    // too: (0, 3, 4) gives 25 for a length of 5. Parts beyond about 1.8e19 overflow to infinity
    // here, and so in Length.
    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// A vector too short to have a direction gives zero.
    Vec3 Normalized() const;
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    constexpr Vec2 XY() const { return {x, y}; }
    // Returns a changed copy; the vector it is called on stays as it was.
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
};
inline constexpr Vec3 Vec3::Zero{}, Vec3::One{1, 1, 1}, Vec3::Right{1, 0, 0}, Vec3::Up{0, 1, 0}, Vec3::Forward{0, 0, 1},
    Vec3::Left{-1, 0, 0}, Vec3::Down{0, -1, 0}, Vec3::Back{0, 0, -1};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of the arguments sets the sign: Right with Up gives Forward, and Up with Right gives
// Back.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
// A t outside 0 to 1 goes past the ends: from 2 to 6 at 1.5 gives 8. At t = 1 rounding can leave
// the result slightly off `to`.
constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float SquaredDistance(Vec3 a, Vec3 b) { return (a - b).SquaredLength(); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// In degrees, from 0 to 180.
float Angle(Vec3 from, Vec3 to);
/// In degrees; positive when the turn is clockwise, seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Turns a direction by at most `maxRadians`, keeping its length.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians);
/// Interpolates direction along the arc, and length linearly.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
