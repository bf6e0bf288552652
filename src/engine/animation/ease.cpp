#include "engine/animation/ease.h"

#include <array>
#include <cmath>

#include "engine/base/maths.h"

namespace {

/// Four parabolas, each a lower hop than the one before.
float Bounce(float t) {
    struct Hop {
        float end, middle, floor;
    };
    constexpr float span = 2.75f;
    constexpr std::array hops{Hop{1, 0, 0}, Hop{2, 1.5f, 0.75f}, Hop{2.5f, 2.25f, 0.9375f},
                              Hop{span, 2.625f, 0.984375f}};
    const float place = t * span;
    for (const Hop& hop : hops)
        if (place < hop.end) return (place - hop.middle) * (place - hop.middle) + hop.floor;
    return 1;
}

/// The easing-in form of each family, in the order of the enumeration; the other two forms are its mirror images.
constexpr std::array<float (*)(float), 7> families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    [](float t) { return 1 - Bounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float progress) {
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;
    const auto index = static_cast<size_t>(ease) - 1;
    const auto in = families.at(index / 3);
    if (index % 3 == 0) return in(progress);
    if (index % 3 == 1) return 1 - in(1 - progress);
    return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}
