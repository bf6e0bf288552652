#pragma once

#include "engine/render/models/model.h"

enum class ShapeAxis { X, Y, Z };

/// Copies of a shape, each moved and turned once more than the last.
struct ShapeRepeat {
    DECLARE_RECORD(ShapeRepeat);

    int32_t count = 1;
    Vec3 step;
    Vec3 turn;
};

/// One entry of a model's list of shapes; docs/content/models.md explains the fields.
struct ModelShape : public Asset {
    DECLARE_TYPE(ModelShape, Asset);

public:
    std::optional<Vec3> box;
    std::optional<Vec3> wedge;
    std::optional<Vec2> cylinder;
    std::vector<float> cone;
    std::vector<float> sphere;
    std::vector<Vec2> lathe;
    std::vector<Vec2> extrude;
    std::vector<Vec3> rod;
    std::shared_ptr<Model> model;
    std::vector<std::shared_ptr<ModelShape>> group;

    ShapeAxis axis = ShapeAxis::Y;
    int32_t sides = 8;
    Vec2 taper = Vec2::One;
    Vec2 lean;
    float bevel = 0;
    float width = 1;
    float radius = 0.05f;
    std::optional<float> endRadius;
    bool open = false;

    Vec3 at;
    Vec3 turn;
    Vec3 scale = Vec3::One;
    ShapeRepeat repeat;
    std::optional<ShapeAxis> mirror;

    std::string color;
    float shade = 1;
    float vary = 0;
    std::optional<float> gloss;
    std::optional<float> glow;
    float rough = 0;

    ColorNames colors;
    std::vector<std::string> options;
    std::string only;
    std::string unless;

private:
    void OnLoaded() override;
};

/// A part of a model that moves about its pivot.
struct ModelPiece {
    DECLARE_RECORD(ModelPiece);

    std::string name;
    Vec3 pivot;
    std::vector<std::shared_ptr<ModelShape>> shapes;
    std::vector<std::shared_ptr<ModelPiece>> pieces;
};
