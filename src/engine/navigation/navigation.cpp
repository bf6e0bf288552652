/*
 * Answers path and nearest-point questions from the current crowd's map, with an empty result when
 * a step finds nothing, and keeps the search budget that all routes of a frame share.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/crowd.h"
#include "engine/scene/clock.h"

constinit PerRun<PathfindingBudget> PathfindingBudget::Current;

NavigationPath Navigation::FindPath(Vec3 from, Vec3 to) {
    const NavigationMap* map = Crowd::Current->Map();
    const auto start = map ? map->Nearest(from) : std::nullopt;
    const auto route = start ? map->FindRoute(*start, to) : std::nullopt;
    if (!route) return {};
    return {route->isPartial ? NavigationPath::Status::Partial : NavigationPath::Status::Complete,
            map->Corners(start->point, *route)};
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    const NavigationMap* map = Crowd::Current->Map();
    const auto spot = map ? map->Nearest(point, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

void Navigation::SetPathfindingIterationsPerFrame(int32_t iterations) {
    // Even at zero each search gets one step, because `FindRoute` asks for at least one.
    PathfindingBudget::Current->perFrame = std::max(iterations, 0);
}

int32_t Navigation::PathfindingIterationsPerFrame() { return PathfindingBudget::Current->perFrame; }

int32_t PathfindingBudget::Left() {
    // The first question in a new frame clears the count, so nothing has to reset it between
    // frames.
    if (const int64_t frame = Time::Frame(); frame != spentInFrame) {
        spentInFrame = frame;
        spent = 0;
    }
    // Can fall below zero: with 100 of 100 spent, one more search leaves -1.
    return perFrame - spent;
}
