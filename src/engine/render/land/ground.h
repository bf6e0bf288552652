#pragma once

#include "engine/render/renderer.h"

class GroundPlan;

/// A height field with painted fields, roads and shores. It lies in the world's space, so its node stays at the origin.
class Ground : public Renderer {
    DECLARE_TYPE(Ground, Renderer);

public:
    /// The ground of the running scenes, even while they are being created; may be empty.
    static Ref<Ground> Current();

    /// Exactly the height of the drawn and solid triangles above or below a point.
    float HeightUnder(Vec3 point) const;
    const GroundPlan& Plan() const { return *plan; }

    Bounds WorldBounds() const override;
    std::shared_ptr<const Mesh> SolidMesh() const override;
    void Submit(DrawList& list) override;

private:
    std::shared_ptr<GroundPlan> plan;

    mutable std::shared_ptr<const Mesh> solid;
    std::vector<Mesh> chunks;
};

/// Drops its node on to the ground when it is created.
class OnGround : public Component {
    DECLARE_TYPE(OnGround, Component);

    void OnCreate() override;

    float lift = 0;
};
