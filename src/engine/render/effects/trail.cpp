/*
 * Keeps a dated queue of the places where the node has been, oldest first; OnLateFrame trims and
 * extends it, and Submit turns it into a ribbon.
 */
#include "engine/render/effects/trail.h"

#include "engine/render/gpu/draw_list.h"

DEFINE_TYPE(Trail) {
    FIELD(emitting);
    FIELD(seconds);
    FIELD(width);
    FIELD(endWidth);
    FIELD(colors);
    FIELD(glow);
}

void Trail::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void Trail::OnLateFrame() {
    // One point past the end is kept, so that the tail slides rather than jumps.
    while (points.size() > 1 && Time::Now() - points[1].time >= seconds) points.pop_front();
    const Vec3 position = Node()->Position();
    // A node at rest adds no points, so its trail shrinks to one point, which Submit does not
    // draw.
    if (emitting && (points.empty() || points.back().position != position)) points.push_back({position, Time::Now()});
}

void Trail::Submit(DrawList& list) {
    if (points.size() < 2) return;
    std::vector<RibbonPoint> ribbon;
    for (const Point& point : points) {
        const float age = InverseLerp(0, seconds, Time::Now() - point.time);
        ribbon.push_back({point.position, Lerp(width, endWidth, age), colors.Evaluate(age)});
    }
    // With `seconds` at 0.3, the time at 10 and points from 9.6 and 9.8, the cutoff of 9.7 puts
    // the tail halfway between them.
    const float expired = InverseLerp(points[0].time, points[1].time, Time::Now() - seconds);
    ribbon[0].position = Lerp(points[0].position, points[1].position, expired);
    list.AddRibbon(ribbon, glow);
}
