#pragma once

#include "engine/data/curve.h"
#include "engine/render/renderer.h"

/// A ribbon along the way that its node has lately come.
class Trail : public Drawable {
    DECLARE_TYPE(Trail, Drawable);

public:
    void Clear() { points.clear(); }
    void Submit(DrawList& list) override;

    bool emitting = true;
    float seconds = 0.3f;
    float width = 0.1f;
    float endWidth = 0;
    /// From the head to the tail.
    Gradient colors;
    /// 0 is lit by the scene, 1 has its own light, and 2 adds it to what is behind.
    float glow = 0;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    void OnDisable() override;
    void OnLateFrame() override;

    std::deque<Point> points;
};
