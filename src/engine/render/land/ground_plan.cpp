/*
 * Works out the height of the ground from noise, far hills, a shore and features, and keeps it in
 * a grid. Grid() builds that grid through PlannedHeight on first use, so later changes to the
 * fields do not reach it. IsOnRoad asks the features directly and needs no grid.
 */
#include "engine/render/land/ground_plan.h"

namespace {

float Noise(Vec2 point, float size) { return SmoothNoise(point.x / size + size, point.y / size + size * 0.37f); }

float Ramp(float from, float to, float value) { return SmoothStep(0, 1, InverseLerp(from, to, value)); }

}  // namespace

DEFINE_TYPE(GroundBumps) {
    FIELD(height);
    FIELD(size);
}

DEFINE_TYPE(GroundSkyline) {
    FIELD(from);
    FIELD(to);
    FIELD(height);
    FIELD(size);
}

DEFINE_TYPE(GroundShore) {
    FIELD(points);
    FIELD(width);
    FIELD(depth);
}

DEFINE_TYPE(GroundBand) {
    FIELD(above);
    FIELD(below);
    FIELD(color);
}

DEFINE_TYPE(GroundPatchwork) {
    FIELD(size);
    FIELD(colors);
}

DEFINE_TYPE(GroundPlan) {
    type.Folder("grounds");
    FIELD(size);
    FIELD(center);
    FIELD(solidRings);
    FIELD(color);
    FIELD(bumps);
    FIELD(skyline);
    FIELD(shore);
    FIELD(bands);
    FIELD(patchwork);
    FIELD(features);
}

const GroundGrid& GroundPlan::Grid() const {
    if (!grid) grid = std::make_shared<GroundGrid>(center, size, [this](Vec2 point) { return PlannedHeight(point); });
    return *grid;
}

// A feature without a colour may reshape the ground, but does not count as road.
bool GroundPlan::IsOnRoad(Vec2 point) const {
    return std::ranges::any_of(features, [point](const GroundFeature& feature) {
        return feature.color && !feature.points.IsEmpty() && feature.DistanceTo(point) < 0;
    });
}

float GroundPlan::PlannedHeight(Vec2 point) const {
    float height = 0;
    for (const GroundBumps& layer : bumps) height += (Noise(point, layer.size) * 2 - 1) * layer.height;
    const float ridges = 0.75f * Noise(point, skyline.size) + 0.25f * Noise(point, skyline.size / 3);
    height += skyline.height * ridges * Ramp(skyline.from, skyline.to, Distance(point, center));
    if (!shore.points.IsEmpty()) {
        // With width 25 and depth 3, the ramp is 0 at a signed distance of 25, 0.5 on the line and
        // 1 at -25, where the height is -3 whatever the hills were.
        height = Lerp(height, -shore.depth, Ramp(shore.width, -shore.width, shore.points.SignedDistance(point)));
    }
    // Features come last and each reshapes what the ones before it left, so their order matters.
    for (const GroundFeature& feature : features) height = feature.Reshape(point, height);
    return height;
}
