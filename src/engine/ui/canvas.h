#pragma once

#include "engine/ui/ui_rect.h"

/// The root of an interface, or a part of one with a switch and a place in the order of its own. Disabling it hides
/// its nodes and leaves them running.
class Canvas : public Component {
    DECLARE_TYPE(Canvas, Component);

public:
    enum class Scaling {
        WithScreen,  ///< At least `referenceSize` units fit on the screen.
        ConstantPixels,
    };

    /// Those that are running and lie in no other canvas, oldest first.
    static std::vector<Ref<Canvas>> Roots();
    static void LayOutAll();

    bool IsRoot() const;
    /// Pixels to a unit.
    float Scale() const;
    /// Whether something on this canvas would take the pointer at that pixel.
    bool HitTest(Vec2 pixel);
    /// Poses a root canvas over the screen, and gives its size in units.
    Vec2 FitToScreen();

    /// Higher is drawn later; a nested canvas without one keeps its place among its siblings.
    std::optional<int32_t> sortOrder;
    /// Stands in the scene, with the size of its UiRect and the pose of its node. It takes no pointer.
    bool worldSpace = false;
    Scaling scaling = Scaling::WithScreen;
    Vec2 referenceSize{1920, 1080};
    /// For ConstantPixels.
    float scaleFactor = 1;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Fades, or shuts off, everything below its node.
class CanvasGroup : public Component {
    DECLARE_TYPE(CanvasGroup, Component);

public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// Cuts everything below its node to its rectangle, or to the outline of an Image beside it.
class Mask : public Component {
    DECLARE_TYPE(Mask, Component);
};
