#pragma once

#include "engine/ui/paint/half_space.h"
#include "engine/ui/paint/tint.h"
#include "engine/ui/ui_rect.h"

class Canvas;
class Painter;

/// A shown node, with what its parents do to it.
struct UiElement {
    Ref<SceneNode> node;
    Ref<UiRect> rect;
    Tint tint;
    /// An index into the view's clip regions.
    size_t clip = 0;
    int32_t sortOrder = 0;
    bool blocksPointer = true;
    /// The canvas's pixels to a unit; nothing for one that stands in the scene.
    std::optional<float> screenScale;
};

/// The shown nodes of some canvases at one moment, back to front: what is painted, hit and read.
class UiView {
public:
    static UiView OfScreen();
    static UiView OfCanvas(const Canvas& root);

    const std::vector<UiElement>& Elements() const { return elements; }
    void Paint(Painter& painter) const;

    /// The foremost node that takes the pointer at a pixel, among those below `within` when that is given.
    Ref<SceneNode> Hit(Vec2 pixel, Ref<SceneNode> within = {}) const;
    /// A pixel at which a press reaches this node's handlers; nothing when it is hidden, covered or off screen.
    std::optional<Vec2> PointToReach(Ref<SceneNode> node) const;
    /// Whether a pixel of this element is on screen, unmasked, and behind nothing opaque.
    bool IsVisibleAt(const UiElement& element, Vec2 pixel) const;

private:
    void AddCanvas(const Canvas& root);
    void Add(Ref<SceneNode> node, UiElement element);
    size_t AddClip(const UiElement& mask);
    void SortByOrder();
    std::optional<Vec2> LocalPoint(const UiElement& element, Vec2 pixel) const;
    bool TakesPointerAt(const UiElement& element, Vec2 pixel) const;

    std::vector<UiElement> elements;
    std::vector<ConvexRegion> clips{1};
};
