#pragma once

#include <cmath>
#include <cstdint>

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// Unlike std::clamp, tolerates reversed bounds and turns NaN into `low`.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return !(value >= low) ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Zero counts as positive.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

/// The only way from float to int: truncates, saturates, and gives 0 for NaN.
constexpr int32_t ToInt(double value) {
    return value != value ? 0 : static_cast<int32_t>(Clamp<double>(value, INT32_MIN, INT32_MAX));
}
inline int32_t FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int32_t CeilToInt(double value) { return ToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int32_t RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
/// A container's size as game arithmetic wants it.
template <class Container>
constexpr int32_t Count(const Container& container) {
    return static_cast<int32_t>(container.size());
}

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxStep);
float SmoothStep(float from, float to, float t);
/// A critically damped spring; `velocity` carries its state from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);
/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in (-180, 180] degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// Smooth, repeatable noise in [0, 1].
float SmoothNoise(float x, float y);
