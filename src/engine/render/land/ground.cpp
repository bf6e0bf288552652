/*
 * Connects a GroundPlan to the scene as something that can be drawn, stood on and asked for its
 * height. Drawing, solid mesh and HeightUnder all go through the plan's grid, so they share one
 * surface. Both kinds of mesh are built on first use and then kept.
 */
#include "engine/render/land/ground.h"

#include "engine/render/gpu/draw_list.h"
#include "engine/render/land/ground_painter.h"
#include "engine/scene/scenes.h"

namespace {

PerRun<Ref<Ground>> lastFound;

}  // namespace

DEFINE_TYPE(Ground) { FIELD(plan).Main().Required(); }

Ref<Ground> Ground::Current() {
    // Searches again when nothing was found before or the ground's node is inactive.
    if (!*lastFound || !(*lastFound)->Node()->IsActive()) lastFound = Scenes::Find<Ground>();
    return *lastFound;
}

float Ground::HeightUnder(Vec3 point) const { return plan->Grid().HeightAt({point.x, point.z}); }

Bounds Ground::WorldBounds() const { return plan->Grid().WorldBounds(); }

std::shared_ptr<const Mesh> Ground::SolidMesh() const {
    if (solid) return solid;
    const auto mesh = std::make_shared<Mesh>();
    plan->Grid().ForEachTriangle([&](const GroundGrid::Triangle& triangle) {
        // The limit is inclusive: 0 keeps the detailed square, 1 adds the ring around it.
        if (triangle.ring <= plan->solidRings) mesh->AddFace(triangle.corners, {});
    });
    return solid = mesh;
}

void Ground::Submit(DrawList& list) {
    if (chunks.empty()) {
        chunks.resize(GroundGrid::Chunks);
        plan->Grid().ForEachTriangle([&](const GroundGrid::Triangle& triangle) {
            GroundPainter::Paint(*plan, triangle, chunks[triangle.chunk]);
        });
    }
    for (const Mesh& chunk : chunks) list.AddMesh(MeshDraw::Of(chunk, {}), CurrentPaint(), false);
}

DEFINE_TYPE(OnGround) {
    type.CreationOrder(-2000);
    FIELD(lift).Main();
}

void OnGround::OnCreate() {
    const Vec3 position = Node()->Position();
    if (const Ref<Ground> ground = Ground::Current())
        Node()->SetPosition(position.WithY(ground->HeightUnder(position) + lift));
}
