/*
 * Holds the vector operations that need a length, an angle or a rotation. Normalized underlies
 * ClampLength, Project and Slerp, so its zero for a vector too short to have a direction decides
 * what they give there. RotateTowards and Slerp both build the whole turn from one direction to
 * the other and then apply part of it.
 */
#include "engine/base/vector.h"

#include "engine/base/rotation.h"

namespace {
constexpr float ShortestDirection = 1e-5f;
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > ShortestDirection ? *this / length : Zero;
}

Vec3 Vec3::Normalized() const {
    const float length = Length();
    return length > ShortestDirection ? *this / length : Zero;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    // The zero test matters when maxStep is negative: equal points would otherwise divide by zero
    // and give NaN.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothSeconds, deltaSeconds),
            SmoothDamp(current.y, target.y, velocity.y, smoothSeconds, deltaSeconds),
            SmoothDamp(current.z, target.z, velocity.z, smoothSeconds, deltaSeconds)};
}

Vec3 ClampLength(Vec3 v, float maxLength) { return v.Length() > maxLength ? v.Normalized() * maxLength : v; }

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = onto.Normalized();
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

float Angle(Vec3 from, Vec3 to) {
    if (from == Vec3::Zero || to == Vec3::Zero) return 0;
    // Both arguments grow with the product of the two lengths, so neither vector has to be
    // normalized first.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * RadiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians) {
    const Rotation whole = Rotation::FromTo(current, target);
    return RotateTowards(Rotation::Identity, whole, maxRadians * RadiansToDegrees) * current;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    // Without two directions there is no arc to follow, so the vectors are blended in a straight
    // line.
    if (from.Normalized() == Vec3::Zero || to.Normalized() == Vec3::Zero) return Lerp(from, to, t);
    const Rotation turn = Slerp(Rotation::Identity, Rotation::FromTo(from, to), t);
    return turn * from.Normalized() * Lerp(from.Length(), to.Length(), t);
}
