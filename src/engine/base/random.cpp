/*
 * Draws repeatable random numbers by adding a constant to a 64-bit state and scrambling the
 * result. Ranges, points and identifiers all come from that one step, so each draw shifts whatever
 * is drawn later. The free functions share a single stream that lives for one run of the
 * application.
 */
#include "engine/base/random.h"

#include "engine/base/per_run.h"

uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int32_t RandomStream::Range(int32_t bottom, int32_t top) {
    const int64_t span = int64_t{top} - bottom;
    if (span == 0) return bottom;
    // The span needs 64 bits, as two int32 bounds can lie 2^32 - 1 apart. Reversed bounds count
    // downwards: Range(5, 2) gives 5, 4 or 3.
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int32_t>(span > 0 ? bottom + offset : bottom - offset);
}

float RandomStream::Range(float bottom, float top) {
    constexpr float Largest = (1 << 24) - 1;
    const float value = LerpUnclamped(bottom, top, static_cast<float>(Next() >> 40) / Largest);
    // Rounding in the interpolation may step just past a bound.
    return Clamp(value, std::min(bottom, top), std::max(bottom, top));
}

Vec2 RandomStream::InDisc() {
    while (true) {
        // Braces fix the order of the draws, x before y, which repeatability depends on. Points
        // outside the disc are redrawn, as scaling them inwards would spoil the even spread.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SquaredLength() <= 1) return point;
    }
}

Vec3 RandomStream::InSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SquaredLength() <= 1) return point;
    }
}

Vec3 RandomStream::OnSphere() {
    const Vec3 direction = InSphere().Normalized();
    return direction == Vec3::Zero ? Vec3::Up : direction;
}

namespace Random {
// Starts from seed 0 again after a reset, until Seed is called.
static PerRun<RandomStream> stream;

void Seed(uint64_t seed) { stream = RandomStream(seed); }
int32_t Range(int32_t bottom, int32_t top) { return stream->Range(bottom, top); }
float Range(float bottom, float top) { return stream->Range(bottom, top); }
float Fraction() { return stream->Fraction(); }
Vec2 InDisc() { return stream->InDisc(); }
Vec3 InSphere() { return stream->InSphere(); }
Vec3 OnSphere() { return stream->OnSphere(); }

std::string Guid() {
    std::string text = "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx";
    for (char& digit : text) {
        // Uses up 31 draws of the shared stream.
        if (digit == 'x') digit = "0123456789abcdef"[Range(0, 16)];
    }
    return text;
}
}  // namespace Random
