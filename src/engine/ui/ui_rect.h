#pragma once

#include "engine/base/rect.h"
#include "engine/scene/component.h"

/// A node's rectangle on a canvas, with y up; by default it fills its parent. The node's position is the pivot, so on a
/// screen canvas Position() is a pixel and may be read and written as one.
class UiRect : public Component {
    DECLARE_TYPE(UiRect, Component);

public:
    /// Every node on a canvas has one; this adds it if the canvas has not yet.
    static Ref<UiRect> Of(Ref<SceneNode> node) { return node->GetOrAdd<UiRect>(); }

    /// From the anchors to the pivot, in canvas units.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond that of the anchors: with the anchors together, the size.
    Vec2 SizeDelta() const { return sizeDelta; }
    /// An edge that content pinned stays where it is.
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() { return LocalRect().Size(); }
    void SetSize(Vec2 newSize) { SetSizeDelta(sizeDelta + newSize - Size()); }

    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction);

    /// In the node's own space.
    Rect LocalRect();
    /// The pixels that it covers on a screen canvas.
    Rect ScreenBounds();
    /// A pixel in the node's own space; nothing when the rectangle is seen edge on.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;

    /// Lays out everything below it now, instead of at the frame's end.
    void RebuildLayout();

    /// In a row or column, its share of the room that is left over.
    float grow = 0;
    /// Keeps its own place inside a layout.
    bool ignoreLayout = false;

    // For layouts and painting.

    /// As the last layout left it.
    Rect LaidOutRect() const { return {-(pivot * laidOutSize), (Vec2::One - pivot) * laidOutSize}; }
    bool HasOwnWidth() const { return anchorMin.x == anchorMax.x; }
    bool HasOwnHeight() const { return anchorMin.y == anchorMax.y; }
    /// Gives it a place in its parent's space. It may be moved from there until the place changes.
    void Arrange(Rect place);

private:
    /// What content says of one axis: gaps to the two edges, a length and a shift.
    struct Placement;

    void OnAssemble() override;
    void OnCreate() override { Refresh(); }
    void OnFieldWritten(const Field&) override { Refresh(); }

    void PlaceAlong(float Vec2::*axis, const Placement& placement);
    void Refresh();
    void FitInto(Rect parent);
    void FitToContent();
    void LayOutChildren();

    std::optional<float> left, right, top, bottom, width, height;
    Vec2 size;
    float inset = 0;
    float x = 0, y = 0;
    Vec2 across{0, 1};
    Vec2 down{0, 1};

    Vec2 anchorMin;
    Vec2 anchorMax = Vec2::One;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    /// The point of the rectangle that stays put when it is resized; by default the pivot.
    std::optional<Vec2> pin;

    /// The node's position as this component last wrote it: any other value is a write by someone else.
    Vec2 writtenPosition;
    Vec2 laidOutSize;
    std::optional<Rect> arranged;
};
