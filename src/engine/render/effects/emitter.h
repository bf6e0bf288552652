#pragma once

#include "engine/base/random.h"
#include "engine/data/curve.h"
#include "engine/render/models/model.h"

/// The shapes that particles, trails and markers are drawn with.
enum class SpriteShape { Puff, Glow, Star, Streak, Ring, Chip, Disc, Arrow };

/// Content writes one number, or the two between which to pick.
struct Spread {
    float low = 0, high = 0;

    float Pick(RandomStream& random) const { return random.Range(low, high); }
    void Read(const Value& written);
    Value Write() const;
};

/// One kind of particle in an effect; docs/content/effects.md explains the fields.
class Emitter : public Asset {
    DECLARE_TYPE(Emitter, Asset);

public:
    SpriteShape sprite = SpriteShape::Puff;
    std::shared_ptr<Model> model;

    int32_t burst = 0;
    float rate = 0;
    float delay = 0;
    Spread life{1, 1};

    Vec3 at;
    float radius = 0;
    Vec3 area;
    Vec3 direction = Vec3::Up;
    float spread = 0;
    Spread speed;
    float gravity = 0;
    float drag = 0;
    Vec3 drift;
    bool local = false;

    Spread size{1, 1};
    float grow = 1;
    float spin = 0;
    float stretch = 0;
    bool level = false;
    Gradient colors;
    float fadeIn = 0;
    float glow = 0;
};
