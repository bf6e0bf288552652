#pragma once

#include <string>

#include "engine/base/rotation.h"

/// A small seeded generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    /// Excludes `top`; an empty range gives `bottom`, and reversed bounds are tolerated.
    int32_t Range(int32_t bottom, int32_t top);
    /// Includes both bounds.
    float Range(float bottom, float top);
    float Fraction() { return Range(0.0f, 1.0f); }
    Vec2 InDisc();
    Vec3 InSphere();
    Vec3 OnSphere();

private:
    uint64_t state;
};

/// The game's one stream. Whatever runs only with a window or a sound device keeps a stream of its own instead.
namespace Random {
void Seed(uint64_t seed);
int32_t Range(int32_t bottom, int32_t top);
float Range(float bottom, float top);
float Fraction();
Vec2 InDisc();
Vec3 InSphere();
Vec3 OnSphere();
/// In the form "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx"; follows the seed, so it is no secret.
std::string Guid();

/// Throws when the list is empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(static_cast<size_t>(Range(0, Count(list))));
}
}  // namespace Random
