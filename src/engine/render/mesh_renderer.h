#pragma once

#include "engine/render/models/model.h"
#include "engine/render/renderer.h"

class CameraView;
struct MeshDraw;

/// Draws a model, with a node for each of its moving pieces, or a mesh that code built.
///
/// One without a model, on the node of a piece, takes over that piece and those below it.
class MeshRenderer : public Renderer {
    DECLARE_TYPE(MeshRenderer, Renderer);

public:
    Bounds WorldBounds() const override;
    std::shared_ptr<const Mesh> SolidMesh() const override;
    void Submit(DrawList& list) override;
    void SubmitOutline(DrawList& list, Color color, float width);

    /// Pieces that have no node stay at rest.
    void SetModel(std::shared_ptr<Model> newModel);
    /// Takes the place of the model.
    void SetMesh(std::shared_ptr<Mesh> newMesh) { mesh = std::move(newMesh); }
    /// Changes one of the model's named colours.
    void Recolor(const std::string& colorName, const std::string& value);

private:
    void OnAssemble() override;
    const MeshRenderer* Whole() const;
    const BakedModel& BakedFor(const MeshRenderer& whole, bool far = false) const;
    /// Whether the whole model, at rest, fills so little of the view that it takes its far look.
    bool LooksFarIn(const CameraView& view) const;
    /// Empty when it has nothing to draw; in a view, with the look that the model has at its size there.
    std::optional<MeshDraw> CurrentDraw(const CameraView* view = nullptr) const;
    /// Whether it has been drawn alike for a while, which lets its shadow last from frame to frame.
    bool StandsStill(const MeshDraw& draw);

    std::shared_ptr<Model> model;
    ColorNames colors;
    std::vector<std::string> options;
    std::shared_ptr<Mesh> mesh;
    /// By the index of the model's piece.
    std::vector<Ref<SceneNode>> pieceNodes;

    mutable std::shared_ptr<const BakedModel> baked, bakedFar;
    mutable ColorNames bakedSkin;
    /// What was drawn in the last frames, and in how many of them alike.
    struct {
        const Mesh* mesh = nullptr;
        int32_t firstIndex = 0, indexCount = 0;
        std::vector<Affine> pieces;
        int32_t frames = 0;
    } lastDrawn;
};

/// Outlines the models of its node and of those below it while it is enabled.
class Outline : public Drawable {
    DECLARE_TYPE(Outline, Drawable);

public:
    void Submit(DrawList& list) override;

    Color color;
    /// In pixels of a view 1080 high.
    float width = 3;
};
