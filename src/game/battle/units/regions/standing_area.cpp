/*
 * Lays out the points of a standing area and hands them out one by one. Points given by content
 * are kept as they are; otherwise OnStart generates a shape, drops it to the ground and discards
 * what the navigation mesh does not reach. Points are stored as offsets and taken ones as indices
 * into them, so the list must not change once soldiers have registered.
 */
#include "game/battle/units/regions/standing_area.h"

#include "game/battle/units/routes/point_layout.h"

namespace {
constexpr float DropHeight = 20;
}  // namespace

DEFINE_TYPE(StandingArea) {
    FIELD(pointVectors);
    FIELD(shape);
    FIELD(width);
    FIELD(height);
    FIELD(pointDistance);
    FIELD(areaRadius);
    FIELD(_occupiedPoints).RunTime();
}

void StandingArea::OnStart() {
    if (!pointVectors.empty()) return;
    shape == AreaShape::Circle ? GenerateCircles() : GenerateRectangleAreaPoints();
    GetPointsDown();
    // Comes last because the mesh test allows little distance, and a point still hanging above the
    // ground would fail it.
    KeepWalkablePoints();
}

void StandingArea::KeepWalkablePoints() {
    const Vec3 origin = Node()->Position();
    std::erase_if(pointVectors, [&](Vec3 offset) { return !PointLayout::IsOnMesh(origin + offset); });
    if (pointVectors.empty()) Log::Warning("{} has no point that a soldier can reach", Node()->Path());
}

// Starts at a random point and steps on past taken ones, wrapping round: of 5 points with 3 and 4
// taken, a start at 3 ends at 0. The index goes to the back of the list, which SoldierLeft relies
// on to match soldiers with points by position.
Vec3 StandingArea::TakePoint() {
    const int32_t count = Count(pointVectors);
    int32_t index = Random::Range(0, count);
    for (int32_t tries = 0; tries < count && std::ranges::count(_occupiedPoints, index); ++tries) {
        index = (index + 1) % count;
    }
    _occupiedPoints.push_back(index);
    return Node()->Position() + pointVectors.at(static_cast<size_t>(index));
}

void StandingArea::GenerateCircles() {
    pointVectors.clear();
    const int32_t outerCount = ToInt(areaRadius * rings.outerPointsPerMetre);
    for (int32_t ring = 0; ring <= ToInt(areaRadius / rings.spacing); ++ring) {
        // Inner rings get fewer points, and a count of zero or less adds none.
        GenerateCircleAreaPoints(outerCount - ring * rings.fewerPerRing,
                                 areaRadius - static_cast<float>(ring) * rings.spacing);
    }
}

void StandingArea::GenerateCircleAreaPoints(int32_t num, float radius) {
    PointLayout::AddRing(pointVectors, num, radius);
}

void StandingArea::GenerateRectangleAreaPoints() {
    pointVectors.clear();
    // Both edges are included: a width of 3 at a distance of 1 gives four columns, from -1.5 to
    // 1.5.
    for (int32_t i = 0; i <= ToInt(width / pointDistance); ++i) {
        for (int32_t j = 0; j <= ToInt(height / pointDistance); ++j) {
            pointVectors.push_back(Node()->Right() * (pointDistance * static_cast<float>(i) - width / 2) +
                                   Node()->Forward() * (pointDistance * static_cast<float>(j) - height / 2));
        }
    }
}

void StandingArea::GetPointsDown() {
    // The node goes first, since the offsets are measured from where it comes to rest.
    PointLayout::DropNode(*Node(), DropHeight);
    PointLayout::DropOffsets(pointVectors, Node()->Position());
}
