/*
 * Builds the outline of a box with shaped corners and tests points against it, both from a radius
 * limited to half the shorter side.
 */
#include "engine/ui/paint/box_shape.h"

std::vector<Vec2> BoxShape::Outline(float inset, int cornerSteps) const {
    // A cut corner keeps its width when the cut shrinks by this much for each unit of inset.
    constexpr float ChamferPerInset = 0.586f;
    constexpr Vec2 Corners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    const float halfSide = std::min(area.Width(), area.Height()) / 2;
    inset = std::min(inset, halfSide);
    const float shrunkRadius = UsableRadius() - inset * (chamfer ? ChamferPerInset : 1);
    // A round box of 100 by 60 with radius 20 gets corners of 15 at inset 5. Their centers stay 20
    // from the sides, so nested outlines are concentric.
    const float corner = cornerSteps == 0 ? 0 : Clamp(shrunkRadius, 0.0f, halfSide - inset);
    const Rect centers = area.Shrunk(Vec2::One * (inset + corner));

    std::vector<Vec2> points;
    points.reserve(4 * (cornerSteps + 1));
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int step = 0; step <= cornerSteps; ++step) {
            const float angle = (quarter + static_cast<float>(step) / std::max(1, cornerSteps)) * Pi / 2;
            points.push_back(centers.PointAt(Corners[quarter]) + Vec2{std::cos(angle), std::sin(angle)} * corner);
        }
    }
    return points;
}

bool BoxShape::Contains(Vec2 point) const {
    const float corner = UsableRadius();
    const Vec2 offset = point - area.Center();
    // Taking absolute values folds the four corners into one. In that box, a point 42 right of and
    // 22 above the center lies (12, 12) into the corner: the length 17 is inside a round corner,
    // but the sum 24 is outside a cut one.
    const Vec2 intoCorner{std::max(0.0f, std::abs(offset.x) - area.Width() / 2 + corner),
                          std::max(0.0f, std::abs(offset.y) - area.Height() / 2 + corner)};
    return area.Contains(point) && (chamfer ? intoCorner.x + intoCorner.y : intoCorner.Length()) <= corner;
}
