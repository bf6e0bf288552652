/*
 * Reads the shapes that a ground is made of and measures points against them. DistanceTo reduces
 * each kind of shape to one number that is negative inside, and Reshape blends heights by it.
 * Lines are rounded once, when read, so measuring and walking along them use the same points.
 */
#include "engine/render/land/ground_feature.h"

#include "engine/render/models/model.h"

namespace {

constexpr int32_t RoundingPasses = 2;

// Replaces each inner point by two, a quarter of the way to its neighbours: (0,0), (4,0), (4,4)
// becomes (0,0), (3,0), (4,1), (4,4). The ends stay. Needs at least one point.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& points) {
    std::vector<Vec2> rounded{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        rounded.push_back(Lerp(points[i], points[i - 1], 0.25f));
        rounded.push_back(Lerp(points[i], points[i + 1], 0.25f));
    }
    rounded.push_back(points.back());
    return rounded;
}

}  // namespace

void PaletteColor::Read(const Value& written) {
    const std::optional<Color> found = Model::FindColor(written.AsText());
    if (!found) written.Fail(fmt::format("\"{}\" is no colour", written.AsText()));
    value = *found;
}

void GroundLine::Read(const Value& written) {
    // Kept so that Write returns the points as written, not the rounded ones.
    source = written;
    points.clear();
    for (const Value& item : written.Items()) points.push_back(::Read<Vec2>(item));
    if (points.size() < 2) written.Fail("a line needs at least 2 points");
    for (int32_t pass = 0; pass < RoundingPasses; ++pass) points = CutCorners(points);
}

// Finds the nearest segment and takes the side from it. For a run from (0,0) to (0,10), the point
// (3,5) gives 3 and (-3,5) gives -3.
float GroundLine::SignedDistance(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    float side = 1;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 run = points[i] - points[i - 1];
        const Vec2 offset = point - points[i - 1];
        const float squared = (offset - run * Clamp01(Dot(offset, run) / run.SquaredLength())).SquaredLength();
        if (squared >= nearest) continue;
        nearest = squared;
        side = Sign(offset.x * run.y - offset.y * run.x);
    }
    return side * std::sqrt(nearest);
}

std::optional<std::pair<Vec2, Vec2>> GroundLine::Along(float distance) const {
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 run = points[i] - points[i - 1];
        // With runs of 4 and 3, a distance of 5 lies 1 along the second. A negative distance
        // extends the first run backwards.
        if (distance <= run.Length()) return std::pair{points[i - 1] + run.Normalized() * distance, run.Normalized()};
        distance -= run.Length();
    }
    return {};
}

DEFINE_TYPE(GroundStripes) {
    FIELD(width);
    FIELD(color);
}

DEFINE_TYPE(GroundFeature) {
    FIELD(at);
    FIELD(radius);
    FIELD(size);
    FIELD(turn);
    FIELD(points);
    FIELD(mottle);
    FIELD(share);
    FIELD(level);
    FIELD(raise);
    FIELD(blend);
    FIELD(color);
    FIELD(ruts);
    FIELD(stripes);
}

Vec2 GroundFeature::Inside(Vec2 point) const {
    const float sine = std::sin(turn * DegreesToRadians), cosine = std::cos(turn * DegreesToRadians);
    return {Dot(point - at, {cosine, -sine}), Dot(point - at, {sine, cosine})};
}

// The first kind that applies wins: mottle, line, disc, then rectangle. Mottle gives scaled noise
// instead of a true distance.
float GroundFeature::DistanceTo(Vec2 point) const {
    if (mottle > 0) return (SmoothNoise(point.x / mottle + mottle, point.y / mottle - mottle) - share) * mottle;
    if (!points.IsEmpty()) return std::abs(points.SignedDistance(point)) - radius;
    if (!size) return Distance(point, at) - radius;
    const Vec2 local = Inside(point);
    // Beyond a corner this is less than the true distance: 3 and 4 outside gives 4, not 5.
    return std::max(std::abs(local.x) - size->x / 2, std::abs(local.y) - size->y / 2);
}

float GroundFeature::Reshape(Vec2 point, float height) const {
    if (!level && raise == 0) return height;
    // With level 2, raise 1 and blend 6, a height of 7 becomes 3 inside, 5 at distance 3 and stays
    // 7 from 6 on. Without a level, the raise adds to the given height.
    return Lerp(level.value_or(height) + raise, height, SmoothStep(0, 1, InverseLerp(0, blend, DistanceTo(point))));
}
