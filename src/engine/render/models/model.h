#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

struct ModelPiece;
struct ModelShape;

/// How one user of a model wants it.
struct ModelVariant {
    ColorNames colors;
    std::vector<std::string> options;

    bool operator<(const ModelVariant& other) const {
        return std::tie(colors, options) < std::tie(other.colors, other.options);
    }
};

/// A variant of a model as one mesh, at rest.
struct BakedModel {
    /// Pieces are listed depth-first, so each one's descendants and their triangles follow it.
    struct Piece {
        std::string name;
        Vec3 pivot;
        int32_t parent = -1;
        /// Of the first piece that is not below this one.
        int32_t end = 0;
        int32_t firstIndex = 0;
        Bounds bounds;
    };

    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    /// The first is the model itself.
    std::vector<Piece> pieces;
};

/// Art built from shapes, with named pieces that move; docs/content/models.md has the format.
class Model : public Asset {
    DECLARE_TYPE(Model, Asset);

public:
    /// Each variant is built once. Throws ContentError for a colour that has no value.
    std::shared_ptr<const BakedModel> Bake(const ModelVariant& variant = {}) const;
    /// What a colour name or "#rrggbb" means, given these names and the shared palette.
    static std::optional<Color> FindColor(std::string name, const ColorNames& names = {});
    /// In pixels of a view `ContentViewHeight` high: a model that fills less of the view's height than this is drawn
    /// with the option `far` as well; 0 for never.
    float FarBelow() const { return farBelow; }

    /// The option of a model seen from afar.
    static constexpr std::string_view FarOption = "far";

private:
    friend class ModelBaker;
    /// A variant that nobody holds and that was not asked for since the last change goes.
    void OnScenesChanged() override;

    struct Baked {
        std::shared_ptr<const BakedModel> model;
        bool askedFor = false;
    };

    ColorNames colors;
    /// By option; these win over the colours that its user asks for.
    std::map<std::string, ColorNames> colorsWith;
    std::vector<std::shared_ptr<ModelShape>> shapes;
    std::vector<std::shared_ptr<ModelPiece>> pieces;
    float farBelow = 0;
    mutable std::map<ModelVariant, Baked> variants;
};
