#pragma once

#include "engine/render/land/ground_feature.h"
#include "engine/render/models/model.h"
#include "engine/render/renderer.h"

/// A model, a row of it or a scatter of it; docs/content/places.md explains the fields.
struct SceneryItem {
    DECLARE_RECORD(SceneryItem);

    std::shared_ptr<Model> model;
    ColorNames colors;
    std::vector<std::string> options;

    Vec2 at;
    float turn = 0;
    Vec3 scale = Vec3::One;
    float lift = 0;
    GroundLine along;
    float spacing = 3;
    float aside = 0;
    std::optional<Vec2> area;
    int32_t count = 1;
    float vary = 0;

    bool solid = false;
    bool shadow = true;
};

/// Stands models that never move on the ground, merged into a few meshes.
class Scenery : public Renderer {
    DECLARE_TYPE(Scenery, Renderer);

public:
    Bounds WorldBounds() const override;
    std::shared_ptr<const Mesh> SolidMesh() const override;
    void Submit(DrawList& list) override;

    std::vector<SceneryItem> items;
    /// Deals every scatter anew.
    int32_t seed = 0;
    /// What lies further from the camera is not drawn; 0 draws it all.
    float sight = 0;

private:
    /// Neighbours are merged, so that what is out of view can still be left out.
    struct Cell {
        int32_t size, column, row;
        bool shadow;

        auto operator<=>(const Cell&) const = default;
    };
    struct Copy {
        Affine placement;
        float shade;
    };

    std::vector<Copy> CopiesOf(const SceneryItem& item) const;
    int32_t CellSizeAt(Vec3 foot) const;
    const std::map<Cell, Mesh>& Merged() const;

    mutable std::map<Cell, Mesh> merged;
    mutable std::shared_ptr<const Mesh> solid;
};
