/*
 * Resolves a node's anchors, pivot and size delta into a local position and a laid-out size.
 * OnAssemble turns the gaps and lengths from content into anchors once; from then on the anchors
 * are what counts. Reads and setters go through Refresh, which resolves the ancestors first and
 * then this rectangle with FitInto. RebuildLayout works the other way, from this rectangle down
 * through its children. Two fields link the paths: writtenPosition reveals when other code has
 * moved the node, and arranged holds the place that a layout gave.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"

DEFINE_TYPE(UiRect) {
    type.CreationOrder(-1100);
    FIELD(left);
    FIELD(right);
    FIELD(top);
    FIELD(bottom);
    FIELD(width);
    FIELD(height);
    FIELD(size);
    FIELD(inset);
    FIELD(x);
    FIELD(y);
    FIELD(across);
    FIELD(down);
    FIELD(grow);
    FIELD(ignoreLayout);
    FIELD(pivot);
    FIELD(anchorMin);
    FIELD(anchorMax);
    FIELD(anchoredPosition);
    FIELD(sizeDelta);
    FIELD(pin);
    FIELD(writtenPosition);
    OPERATION(RebuildLayout);
}

struct UiRect::Placement {
    std::optional<float> lowGap, highGap;
    float length;
    float shift;
    float from, to;
};

void UiRect::OnAssemble() {
    // PlaceAlong writes through the optional, so it must be filled first. An axis that stretches
    // keeps the pivot as its pin.
    pin = pivot;
    PlaceAlong(&Vec2::x, {left, right, width.value_or(size.x), x, across.x, across.y});
    // Content counts down from the top while y points up, so the two fractions are flipped and
    // swapped: down {0, 0.25} becomes anchors from 0.75 to 1.
    PlaceAlong(&Vec2::y, {bottom, top, height.value_or(size.y), y, 1 - down.y, 1 - down.x});
    // A position in content, such as the step of a row of copies, counts from the placement.
    writtenPosition = Node()->LocalPosition().XY();
    // With writtenPosition equal to the node's position, the next FitInto moves the node to its
    // anchored place instead of taking its present position for an outside move.
    anchoredPosition += writtenPosition;
}

void UiRect::PlaceAlong(float Vec2::*axis, const Placement& placement) {
    const auto& [lowGap, highGap, length, shift, from, to] = placement;
    const float low = lowGap.value_or(inset);
    const float high = highGap.value_or(inset);
    // Without a length, or with both gaps given, the axis stretches. Gaps of 10 and 30 give a size
    // delta of -40 and, with a central pivot, an offset of -10: in a parent 100 wide it spans 10
    // to 70, centred on 40.
    if (length <= 0 || (lowGap && highGap)) {
        anchorMin.*axis = from;
        anchorMax.*axis = to;
        sizeDelta.*axis = -(low + high);
        anchoredPosition.*axis = shift + LerpUnclamped(low, -high, pivot.*axis);
        return;
    }
    // A fixed length hangs on the edge whose gap is given, or on the middle. With a high gap of
    // 10, a length of 50 and a central pivot, the offset is -10 - 0.5 * 50 = -35 from the high
    // edge.
    const float edge = lowGap ? 0 : highGap ? 1 : 0.5f;
    (*pin).*axis = edge;
    anchorMin.*axis = anchorMax.*axis = Lerp(from, to, edge);
    sizeDelta.*axis = length;
    anchoredPosition.*axis = shift + (lowGap ? low : highGap ? -high : 0) + (pivot.*axis - edge) * length;
}

Vec2 UiRect::AnchoredPosition() {
    Refresh();
    return anchoredPosition;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    if (!position.IsFinite()) return;
    // Marks the node's present position as known; otherwise FitInto would see an outside move and
    // overwrite the new value.
    writtenPosition = Node()->LocalPosition().XY();
    anchoredPosition = position;
    Refresh();
}

void UiRect::SetSizeDelta(Vec2 delta) {
    if (!delta.IsFinite() || delta == sizeDelta) return;
    // Moves the pivot so that the pin stays still: pinned at 1 with the pivot at 0.5, a growth of
    // 20 shifts it by -10.
    anchoredPosition = AnchoredPosition() + (pivot - pin.value_or(pivot)) * (delta - sizeDelta);
    sizeDelta = delta;
    Refresh();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    if (!min.IsFinite() || !max.IsFinite() || (min == anchorMin && max == anchorMax)) return;
    // Takes in any outside move under the old anchors, so that the second Refresh keeps the right
    // offset from the new ones.
    Refresh();
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void UiRect::SetPivot(Vec2 fraction) {
    pivot = fraction;
    pin.reset();
    Refresh();
}

Rect UiRect::LocalRect() {
    Refresh();
    return LaidOutRect();
}

Rect UiRect::ScreenBounds() {
    const Rect local = LocalRect();
    const Affine& toScreen = Node()->LocalToWorld();
    const auto reach = [&](float Vec3::*axis) {
        // Adding the absolute shares of both sides gives the upright box round a turned rectangle:
        // 100 by 20, turned a quarter, reaches 20 across and 100 up.
        return std::abs(toScreen.right.*axis * local.Width()) + std::abs(toScreen.up.*axis * local.Height());
    };
    const Vec2 center = local.Center();
    return Rect::Around(toScreen.Point({center.x, center.y, 0}).XY(), {reach(&Vec3::x), reach(&Vec3::y)});
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 pixel) const {
    constexpr float SmallestArea = 1e-6f;
    const Affine& toScreen = Node()->LocalToWorld();
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(toScreen.right.XY(), toScreen.up.XY());
    if (std::abs(area) < SmallestArea) return std::nullopt;
    const Vec2 offset = pixel - toScreen.origin.XY();
    // Solves offset = a * right + b * up by Cramer's rule; area is the determinant, hence the
    // early return when it is near zero.
    return Vec2{cross(offset, toScreen.up.XY()), cross(toScreen.right.XY(), offset)} / area;
}

void UiRect::Arrange(Rect place) {
    if (arranged == place) return;
    arranged = place;
    laidOutSize = place.Size();
    const Vec2 position = place.PointAt(pivot);
    // writtenPosition is left alone, so FitInto reads this as an outside move and brings
    // anchoredPosition into line with it.
    Node()->SetLocalPosition({position.x, position.y, Node()->LocalPosition().z});
}

void UiRect::Refresh() {
    if (const Ref<Canvas> canvas = Get<Canvas>(); canvas && canvas->IsRoot()) {
        laidOutSize = canvas->worldSpace ? sizeDelta : canvas->FitToScreen();
        return;
    }
    const Ref<SceneNode> parent = Node()->Parent();
    const Ref<UiRect> above = parent ? parent->GetInParents<UiRect>() : nullptr;
    // A node that has left its layout goes back to the size that its anchors give.
    if (!parent || !parent->Get<LayoutGroup>()) arranged.reset();
    if (above) {
        FitInto(above->LocalRect());
    } else {
        laidOutSize = sizeDelta;
    }
}

void UiRect::FitInto(Rect parent) {
    const Ref<SceneNode> node = Node();
    const Rect anchors{parent.PointAt(anchorMin), parent.PointAt(anchorMax)};
    const Vec3 position = node->LocalPosition();
    // The node's own position wins over the stored offset. If the anchor point is at 50 and the
    // node is moved from 60 to 75, anchoredPosition changes from 10 to 25.
    if (position.XY() != writtenPosition) {
        anchoredPosition = position.XY() - anchors.PointAt(pivot);
        writtenPosition = position.XY();
    } else if (const Vec2 due = anchors.PointAt(pivot) + anchoredPosition; due != writtenPosition) {
        node->SetLocalPosition({due.x, due.y, position.z});
        writtenPosition = node->LocalPosition().XY();
    }
    laidOutSize = arranged ? arranged->Size() : anchors.Size() + sizeDelta;
}

void UiRect::RebuildLayout() {
    Refresh();
    FitToContent();
    LayOutChildren();
}

void UiRect::FitToContent() {
    const Ref<SizeFitter> fitter = Get<SizeFitter>();
    // A size given by a layout is not overridden by the content's.
    if (!fitter || !fitter->IsEnabled() || arranged) return;
    constexpr float Unnoticeable = 0.01f;
    const Vec2 growth = fitter->Fit(laidOutSize) - laidOutSize;
    if (growth.Length() > Unnoticeable) SetSizeDelta(sizeDelta + growth);
}

void UiRect::LayOutChildren() {
    const Ref<SceneNode> node = Node();
    const Rect area = LaidOutRect();
    const Ref<LayoutGroup> layout = Get<LayoutGroup>();
    const bool arranges = layout && layout->IsEnabled();
    const auto eachChild = [&](auto visit) {
        for (int32_t index = 0; index < node->ChildCount(); ++index) {
            if (const Ref<SceneNode> child = node->Child(index); child->IsActiveSelf()) visit(*Of(child));
        }
    };
    if (arranges) {
        // The children's anchors follow this rectangle first, so that the layout's places are not shifted again.
        eachChild([&](UiRect& child) { child.FitInto(area); });
        layout->Arrange(area);
    }
    eachChild([&](UiRect& child) {
        // Must precede FitInto, which prefers an arranged size to that of the anchors. Each child
        // then fits its own content before its children are laid out in the result.
        if (!arranges || child.ignoreLayout) child.arranged.reset();
        child.FitInto(area);
        child.FitToContent();
        child.LayOutChildren();
    });
}
