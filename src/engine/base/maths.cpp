/*
 * Numeric helpers for interpolation, easing, angles and noise. The angle functions and the
 * ping-pong wave rest on one wrapping function, and the noise blends hashed grid values through
 * the same cubic easing that callers can use directly. Nothing is stored between calls; the damped
 * spring's speed lives in the caller's variable.
 */
#include "engine/base/maths.h"

#include <algorithm>

namespace {
float LatticeValue(int32_t x, int32_t y) {
    uint32_t hash = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ 0x9e3779b9u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    // The top 24 bits fit a float exactly, so the quotient covers 0 to 1 with both ends reachable.
    return static_cast<float>((hash ^ hash >> 15) >> 8) / 0xffffff;
}
}  // namespace

bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-37f);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    const float frequency = 2 / std::max(smoothSeconds, 1e-4f);
    // The exponential solves the spring for the whole step, so long frames don't make it overshoot
    // or blow up.
    const float decay = std::exp(-frequency * deltaSeconds);
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * deltaSeconds;
    velocity = (velocity - frequency * drift) * decay;
    return target + (offset + drift) * decay;
}

float Repeat(float value, float length) {
    // Most values are in range already, and the division is the slow part.
    if (value >= 0 && value < length) return value;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped by 360 gives 360, which becomes 0. A NaN
    // from a zero length also ends as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, so the result is -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float SmoothNoise(float x, float y) {
    const int32_t column = FloorToInt(x);
    const int32_t row = FloorToInt(y);
    const auto along = [&](int32_t line) {
        return SmoothStep(LatticeValue(column, line), LatticeValue(column + 1, line), x - std::floor(x));
    };
    return SmoothStep(along(row), along(row + 1), y - std::floor(y));
}
