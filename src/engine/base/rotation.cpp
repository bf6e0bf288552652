/*
 * Implements rotations as quaternions, and affine transforms as three axes plus an origin, handing
 * the core quaternion arithmetic to glm. Values are converted on the way in and out, so glm's
 * types stay inside. Much of the code deals with directions that are zero, parallel or opposite,
 * where a cross product vanishes and gives no axis to turn about. Euler angles are read back from
 * the rotated axes rather than from the quaternion's own numbers.
 */
#include "engine/base/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace {
// This glm constructor takes w first, while Rotation keeps it last.
glm::quat ToGlm(Rotation r) { return {r.w, r.x, r.y, r.z}; }
Rotation FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }

Vec3 AnyPerpendicular(Vec3 direction) {
    // Up serves unless the direction is within about 26 degrees of vertical, so the cross product
    // of a unit direction never comes near zero.
    return Cross(std::abs(direction.y) < 0.9f ? Vec3::Up : Vec3::Forward, direction).Normalized();
}

/// Rounding must not turn an angle of 0 into 359.9999.
float ToReadableDegrees(float radians) {
    const float degrees = radians * RadiansToDegrees;
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}
}  // namespace

Rotation Rotation::Euler(Vec3 degrees) {
    // The rightmost factor acts first. EulerAngles relies on this order when it takes the angles
    // apart.
    return AngleAxis(degrees.y, Vec3::Up) * AngleAxis(degrees.x, Vec3::Right) * AngleAxis(degrees.z, Vec3::Forward);
}

Rotation Rotation::AngleAxis(float degrees, Vec3 axis) {
    if (degrees == 0) return Identity;
    axis = axis.Normalized();
    return axis == Vec3::Zero ? Identity : FromGlm(glm::angleAxis(degrees * DegreesToRadians, ToGlm(axis)));
}

Rotation Rotation::Look(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (forward == Vec3::Zero) return Identity;
    const Vec3 right = Cross(up, forward).Normalized();
    // With `up` parallel to the view or zero, there is no sideways axis, so the shortest turn is
    // used and the roll is whatever follows from it.
    if (right == Vec3::Zero) return FromTo(Vec3::Forward, forward);
    // The third axis is computed afresh because `up` need not be at right angles to `forward`.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Rotation Rotation::FromTo(Vec3 from, Vec3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const Vec3 axis = Cross(from, to);
    if (axis.Normalized() != Vec3::Zero) return AngleAxis(Angle(from, to), axis);
    // Opposite directions have no unique axis, so any perpendicular one serves for the half turn.
    // Equal or zero directions need no turn.
    return Dot(from, to) < 0 ? AngleAxis(180, Cross(from, AnyPerpendicular(from))) : Identity;
}

Vec3 Rotation::EulerAngles() const {
    const Affine axes = Affine::From({}, Normalized(), Vec3::One);
    // The horizontal length of the forward axis is the cosine of the pitch, never negative. Pitch
    // therefore stays within 90 degrees of level, and looking 30 degrees up reads as 330.
    const float level = std::hypot(axes.forward.x, axes.forward.z);
    const float pitch = ToReadableDegrees(std::atan2(-axes.forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-4f) return {pitch, ToReadableDegrees(std::atan2(-axes.right.z, axes.right.x)), 0};
    return {pitch, ToReadableDegrees(std::atan2(axes.forward.x, axes.forward.z)),
            ToReadableDegrees(std::atan2(axes.right.y, axes.up.y))};
}

Rotation Rotation::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    return length < 1e-6f ? Identity : Rotation{x / length, y / length, z / length, w / length};
}

Rotation Rotation::operator*(Rotation first) const {
    constexpr Rotation allZero{0, 0, 0, 0};
    // An all-zero quaternion counts as the identity on either side; multiplied as it stands, it
    // would wipe out the other rotation.
    if (*this == allZero) return first.Normalized();
    return first == allZero ? *this : FromGlm(ToGlm(*this) * ToGlm(first));
}

float Angle(Rotation a, Rotation b) {
    const Rotation turn = a.Inverse() * b;
    // A quaternion and its negation are the same rotation, so the sign of w is dropped and the
    // result lies in [0, 180]. The arctangent stays accurate for tiny angles, where an arccosine
    // would not.
    return 2 * std::atan2(Vec3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * RadiansToDegrees;
}

Rotation Lerp(Rotation from, Rotation to, float t) {
    const glm::quat start = ToGlm(from.Normalized());
    const glm::quat end = ToGlm(to.Normalized());
    // Negating one end when the dot product is negative takes the shorter way round. The clamp
    // also matters to glm, whose lerp accepts only 0 to 1.
    return FromGlm(glm::lerp(start, glm::dot(start, end) < 0 ? -end : end, Clamp01(t))).Normalized();
}

Rotation Slerp(Rotation from, Rotation to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Rotation SlerpUnclamped(Rotation from, Rotation to, float t) {
    return FromGlm(glm::slerp(ToGlm(from.Normalized()), ToGlm(to.Normalized()), t)).Normalized();
}

Rotation RotateTowards(Rotation from, Rotation to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, this moves a third of the way. The test for 0 keeps
    // a negative limit from dividing by zero.
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Affine Affine::From(Vec3 position, Rotation rotation, Vec3 scale) {
    return {rotation * Vec3::Right * scale.x, rotation * Vec3::Up * scale.y, rotation * Vec3::Forward * scale.z,
            position};
}

Affine Affine::Inverse() const {
    const auto orAcross = [](Vec3 axis, Vec3 next, Vec3 last, Vec3 fallback) {
        if (axis != Vec3::Zero) return axis;
        // The arguments go round in cyclic order, which keeps the replacement axis on the same
        // side as in an unflattened space.
        const Vec3 across = Cross(next, last);
        return across == Vec3::Zero ? fallback : across / across.Length();
    };
    const Vec3 a = orAcross(right, up, forward, Vec3::Right);
    const Vec3 b = orAcross(up, forward, a, Vec3::Up);
    const Vec3 c = orAcross(forward, a, b, Vec3::Forward);
    const float determinant = Dot(a, Cross(b, c));
    // Axes that still lie in one plane cannot be inverted, so only the translation is undone.
    if (determinant == 0) return {.origin = -origin};

    const Vec3 rowX = Cross(b, c) / determinant, rowY = Cross(c, a) / determinant, rowZ = Cross(a, b) / determinant;
    Affine inverse{{rowX.x, rowY.x, rowZ.x}, {rowX.y, rowY.y, rowZ.y}, {rowX.z, rowY.z, rowZ.z}};
    // Needs the inverted axes in place, since the origin has to be expressed in them.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

std::array<float, 16> Affine::ColumnMajor() const {
    return {right.x,   right.y,   right.z,   0, up.x,     up.y,     up.z,     0,
            forward.x, forward.y, forward.z, 0, origin.x, origin.y, origin.z, 1};
}
