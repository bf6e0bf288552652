#pragma once

#include "engine/render/land/ground_plan.h"
#include "engine/render/models/shape_faces.h"

class Mesh;

/// Colours one triangle of the ground, cutting it along the edges of fields, roads and bands so that they stay crisp.
class GroundPainter {
public:
    static void Paint(const GroundPlan& plan, const GroundGrid::Triangle& triangle, Mesh& into);

private:
    struct Patch {
        Face face;
        Color color;
    };
    /// Holds where it is negative.
    using Limit = std::function<float(Vec3)>;

    void PaintFeature(const GroundFeature& feature);
    void PaintLine(const GroundFeature& line);
    void PaintRectangle(const GroundFeature& rectangle);
    void PaintWithin(const std::vector<Limit>& limits, Color color);

    std::vector<Patch> patches;
    Vec2 middle;
    float reach = 0;
};
