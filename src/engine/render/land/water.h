#pragma once

#include "engine/render/renderer.h"

/// Fills whatever the Ground of its node has below a level, with surf along the edge.
class Water : public Drawable {
    DECLARE_TYPE(Water, Drawable);

public:
    void Submit(DrawList& list) override;

    float level = 0;

private:
    void Build();

    Color color = Color::Bytes(40, 104, 130);
    Color shallows = Color::Bytes(104, 176, 168);
    float waveHeight = 0.1f;
    std::vector<Mesh> chunks;
};
