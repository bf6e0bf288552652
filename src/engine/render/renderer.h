#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/running_list.h"
#include "engine/scene/component.h"

class DrawList;
struct Paint;

/// Whatever cameras draw in the world while it is enabled.
class Drawable : public Component, public RunningList<Drawable> {
    DECLARE_TYPE(Drawable, Component);

public:
    /// Never changes the game's state, since it runs only when there is something to draw on.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override { JoinRunning(); }
    void OnDisable() override { LeaveRunning(); }
};

/// Draws solid geometry with a list of materials: the first paints it, and the others add their emission.
class Renderer : public Drawable {
    DECLARE_TYPE(Renderer, Drawable);

public:
    virtual Bounds WorldBounds() const = 0;
    /// Its triangles in the node's space, for colliders and navigation; may be null.
    virtual std::shared_ptr<const Mesh> SolidMesh() const = 0;
    /// Whether it lies in the view of any camera, with or without a window.
    bool IsVisible() const;

    /// Replaces the first material.
    void SetMaterial(std::shared_ptr<Material> material);
    /// The first material, as a copy that no other renderer shares.
    std::shared_ptr<Material> OwnMaterial();
    /// Sets a colour parameter for this renderer alone.
    void SetColor(std::string_view parameter, Color value) { OwnMaterial()->SetColor(parameter, value); }

    std::vector<std::shared_ptr<Material>> materials;
    /// Multiplies everything; below full opacity it shows what is behind.
    Color tint;
    bool castsShadow = true;

protected:
    Paint CurrentPaint() const;

private:
    std::shared_ptr<Material> ownMaterial;
};
