#pragma once

#include "engine/base/random.h"
#include "engine/render/models/model_shape.h"
#include "engine/render/models/shape_faces.h"

/// Turns the shapes of one variant of a model into a mesh.
class ModelBaker {
public:
    static BakedModel Bake(const Model& model, const ModelVariant& variant);

private:
    /// What a shape inherits from the groups and models around it.
    struct Context {
        Affine placement;
        ModelVariant variant;
        std::string color = "#ffffff";
        float shade = 1;
        float gloss = 0;
        float glow = 0;
        float rough = 0;
        int32_t depth = 0;
    };
    using Shapes = std::vector<std::shared_ptr<ModelShape>>;
    using Pieces = std::vector<std::shared_ptr<ModelPiece>>;

    static void TakeColors(const Model& model, ModelVariant& variant);
    void AddPiece(const ModelPiece& piece, int32_t parent, const Context& context);
    void AddAtRest(const Shapes& shapes, const Pieces& pieces, const Context& context);
    void AddCopies(const ModelShape& shape, const Context& outer);
    void AddCopy(const ModelShape& shape, Context context);
    void AddSolid(const ModelShape& shape, const Context& context);

    BakedModel baked;
    RandomStream random;
};
